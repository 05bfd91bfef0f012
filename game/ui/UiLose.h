#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/UiPanel.h"

namespace ink {

// The screen after a lost level: its parts appear one after another; the player skips the level
// with a rewarded ad (it then counts as passed with one star and the win screen follows), goes
// home, or, once its button has appeared 1.5 s after the rest, replays.
class UiLose final : public UiPanel {
 public:
  static constexpr float kPartFadeSeconds = 0.15f;
  static constexpr float kPartInterval = 0.2f;  // game time between parts
  static constexpr float kReplayDelay = 1.5f;   // real time after the last part

  // The parts of the screen in the order they appear; may include the replay button's group.
  std::vector<Ref<ui::CanvasGroup>> canvasGroups;
  Ref<ui::CanvasGroup> replayBtn;

  // Hides every part and starts the reveal.
  void Init();
  void SkipOnClicked();
  void ReplayOnClicked();
  void HomeOnClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartAnim();
};

}  // namespace ink
