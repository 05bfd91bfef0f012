/*
 * Ties the focus listener to the time the panel is enabled, and leaves the closing motion to an
 * animator that may be missing.
 */
#include "game/ui/PanelAbstract.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Animator.h"

namespace ink {

void PanelAbstract::Awake() {
  UiPanel::Awake();
  if (!animator) animator = GetComponent<ui::Animator>();
}

void PanelAbstract::OnEnable() {
  UiPanel::OnEnable();
  // Holds a Ref instead of this, so a focus change that arrives after the panel is gone finds
  // null.
  focusListener_ = Application::AddFocusListener([self = Ref<PanelAbstract>(this)](bool focus) {
    if (PanelAbstract* panel = self.get()) panel->OnApplicationFocus(focus);
  });
}

void PanelAbstract::OnDisable() {
  Application::RemoveListener(focusListener_);
  focusListener_ = -1;
}

void PanelAbstract::Show() { gameObject().SetActive(true); }

void PanelAbstract::Hide() {
  if (ui::Animator* a = animator.get()) a->SetTrigger("Close");
  // Unscaled time lets the panel go away while the game is frozen. The delay is the same without
  // an animator.
  Invoke([this] { gameObject().SetActive(false); }, HIDE_SECONDS, TimeMode::Unscaled);
}

void PanelAbstract::Close() {
  if (ui::Animator* a = animator.get()) a->SetBool("Close", true);
}

}  // namespace ink
