/*
 * Keeps the open screens in a vector whose back is the top, with the home screen inserted at the
 * front. Pushing records a panel and moves it forward in drawing order; popping also hides it, and
 * BackPanel may show the one below.
 */
#include "game/ui/UiPanelController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/ui/UiPanel.h"

namespace ink {

void UiPanelController::OnEnable() {
  // The home screen goes under whatever the scene opened while it was being built.
  if (UiPanel* home = homePanel.get()) stackPanel.insert(stackPanel.begin(), Ref<UiPanel>(home));
}

void UiPanelController::PushPanel(UiPanel& panel) {
  stackPanel.emplace_back(&panel);
  // Newer popups are drawn over older ones.
  panel.transform().SetAsLastSibling();
}

// With home, pause and shop stacked, this hides the shop and activates pause only if it was
// inactive. The entry leaves the stack before its panel is deactivated, so code run by that
// already sees the shorter stack.
void UiPanelController::BackPanel() {
  if (stackPanel.empty()) return;
  Ref<UiPanel> top = stackPanel.back();
  stackPanel.pop_back();
  if (UiPanel* panel = top.get()) panel->gameObject().SetActive(false);
  if (stackPanel.empty()) return;
  if (UiPanel* below = stackPanel.back().get(); below && !below->gameObject().activeSelf()) {
    below->gameObject().SetActive(true);
  }
}

void UiPanelController::DeleteLastPopup() {
  if (stackPanel.empty()) return;
  Ref<UiPanel> top = stackPanel.back();
  stackPanel.pop_back();
  if (UiPanel* panel = top.get()) panel->gameObject().SetActive(false);
}

void UiPanelController::ClearPanel() {
  while (!stackPanel.empty()) DeleteLastPopup();
}

// Skips entries whose panel is gone, so the result may lie below the back of the vector.
UiPanel* UiPanelController::GetLastPopup() const {
  for (auto it = stackPanel.rbegin(); it != stackPanel.rend(); ++it) {
    if (UiPanel* panel = it->get()) return panel;
  }
  return nullptr;
}

std::vector<UiPanel*> UiPanelController::stack() const {
  std::vector<UiPanel*> out;
  for (const auto& ref : stackPanel) {
    if (UiPanel* panel = ref.get()) out.push_back(panel);
  }
  return out;
}

INK_REGISTER_COMPONENT(UiPanelController)

}  // namespace ink
