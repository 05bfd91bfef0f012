#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/session/GameMode.h"
#include "game/ui/UiPanel.h"

namespace ink {

class UiCoinPanel;
class UiSliderMenu;

// The home screen: the logo, the stars and level sliders, the coin balance, and the buttons for
// play, level selection, the HALLOWEEN mode, the shop and settings. Its parts pop in one after
// another each time it shows; then the play button pulses and the logo beats every few seconds.
// On the very first run it goes straight into level 1 instead.
class UiMenu final : public UiPanel {
 public:
  // The saved key that marks the first run as done.
  static constexpr const char* FIRST_RUN_KEY = "F";
  static constexpr const char* FIRST_CLICK_HALLOWEEN_KEY = "FirstClickHalloween";
  static constexpr float kSlideFrom = 500.0f;  // canvas pixels the sliders come in from
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kLogoPopSeconds = 0.5f;
  static constexpr float kStepSeconds = 0.05f;
  static constexpr float kLogoBeatEvery = 4.0f;

  Ref<UiSliderMenu> starSlider;
  Ref<UiSliderMenu> levelSlider;
  Ref<UiCoinPanel> coinPanel;
  Ref<ui::RectTransform> starSliderRect, levelSliderRect;
  Ref<ui::RectTransform> playBtnRect, chapterBtnRect, shopBtnRect, settingBtnRect, coinPanelRect, logoGamePanelRect,
      halloweenBtnRect;
  // The test panel's level entries, one per mode, and the panel itself.
  Ref<ui::Text> input, inputHalloween;
  Ref<GameObject> featureUnlockMode;

  void Init();
  void Animation();
  void PlayGameOnClicked();
  void LevelSelectOnClicked();
  void LevelHalloweenOnClicked();
  void ShopOnClicked();
  void SettingsOnClicked();
  void OnJoinLevel(GameMode mode);
  void JoinNormalOnClicked() { OnJoinLevel(GameMode::NORMAL); }
  void JoinHalloweenOnClicked() { OnJoinLevel(GameMode::HALLOWEEN); }

  // Whether the logo and play pulses are running, for the tests of the entrance.
  bool pulsing() const { return logoPulsing_ || playPulsing_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Entrance();
  Routine AnimScaleLogo();
  void AnimScalePlayButton();
  void Hide();
  void Pop(const Ref<ui::RectTransform>& rect, float seconds = kPopSeconds);

  bool logoPulsing_ = false;
  bool playPulsing_ = false;
};

}  // namespace ink
