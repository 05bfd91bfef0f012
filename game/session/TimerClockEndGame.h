#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ink {

// The six-second clock of the play screen. Whichever comes first while the level can still be
// won or lost decides it: the clock reaching zero (the win) or a character's death (the loss).
// Counting is on game time, so a paused game freezes it; hiding the clock stops it.
class TimerClockEndGame final : public Behaviour {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.2f;

  Ref<ui::Image> filledImage;  // the dial; its fill runs from 1 to 0
  Ref<ui::Text> timerTM;       // whole seconds left
  int duration = 6;
  Ref<ui::Animator> clockAnim;  // plays "trigger" once per elapsed second
  Ref<GameObject> loseIcon;
  Ref<GameObject> winIcon;

  // Starts counting `seconds` down; `callback` runs in the frame the time runs out, unless a
  // loss came first.
  void RequestTimer(int seconds, std::function<void()> callback);
  void WinShow();
  void LoseShow();
  void StopTimer();

 private:
  Routine Countdown(std::function<void()> callback);
  static void Pulse(GameObject& icon);
  void HideIcons();
};

}  // namespace ink
