#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiPanel.h"

namespace ink {

// The game's modal message: a dimmed backdrop, a text and one or two buttons, each of which
// closes the popup and runs its action.
class UiMessage : public UiPanel {
 public:
  static constexpr float kBackdropAlpha = 0.8f;
  static constexpr float kBackdropFadeSeconds = 0.25f;

  Ref<ui::Image> background;
  Ref<ui::Text> mainText;  // optional
  std::function<void()> callback;
  std::function<void()> callback2;

  // Shows the popup with `content` and the two actions (either may be empty). The caller pushes
  // it on the panel stack.
  virtual void RequestMessage(const std::string& content, std::function<void()> first,
                              std::function<void()> second);
  void OkOnClick();
  void Callback2OnInvoke();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The popup's opening sound; popups with a sound of their own replace it.
  virtual void PlayOpenSound();

 private:
  void Close(const std::function<void()>& action);
};

}  // namespace ink
