#pragma once

#include <array>
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiPanel.h"

namespace ink {

// The offer after a win with fewer than three stars on a level not yet at three: the missing
// stars blink, and the player collects all three by watching a rewarded ad, keeps what was
// earned (skip, which shows up last) or replays. Each button runs the action the win flow gave.
// The entrance runs on real time.
class UiCollectThreeStars final : public UiPanel {
 public:
  static constexpr float kBackdropAlpha = 0.7f;
  static constexpr float kBlinkLowAlpha = 0.3f;
  static constexpr float kBlinkSeconds = 0.5f;  // one way
  // From the offer's opening until skip starts to fade in, seconds of real time; the collect
  // button pops kCollectDelay after replay.
  static constexpr float kSkipDelay = 1.45f;
  static constexpr float kCollectDelay = 0.15f;

  std::array<Ref<ui::Image>, 3> starsImg;
  Ref<ui::Image> background;
  Ref<ui::RectTransform> replayBtn;
  Ref<ui::RectTransform> collectBtn;
  Ref<ui::RectTransform> skipBtn;  // carries an image
  std::function<void()> claim3StarAction;
  std::function<void()> skipAction;
  std::function<void()> replayAction;

  // Shows the `star` earned steady and makes the missing ones blink; stores the three actions.
  void Init(int star, std::function<void()> claim3Star, std::function<void()> skip, std::function<void()> replay);

  void Claim3StarsOnClicked();
  void SkipOnClicked();
  void ReplayOnClicked();

 protected:
  // Only the buttons are enabled (no fade of the whole panel); then the entrance.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Anim();
};

}  // namespace ink
