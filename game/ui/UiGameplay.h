#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UiPanel.h"

namespace ink {

class PencilEnergyUi;
class TimerClockEndGame;

// The play screen: the level number, the ink meter, the end-of-level clock and the pause,
// replay, hint and skip buttons. Hint and skip are bought with a rewarded ad before the line is
// drawn. With the saved "UI" switch off it is invisible but still works.
class UiGameplay final : public UiPanel {
 public:
  static constexpr int kClockSeconds = 6;

  Ref<PencilEnergyUi> energyUi;
  Ref<TimerClockEndGame> clockEndGame;
  Ref<ui::Text> levelText;
  Ref<ui::Button> skipBtn;
  Ref<ui::Button> hintBtn;
  bool isStarted = false;

  static UiGameplay* Instance();

  // A new level: its number, a full ink meter, no clock, hint and skip available (the hint is
  // shown at once on the levels that open with it).
  void Init(int pLevel, float lengthDraw);
  void RequestClockTimer(int seconds, std::function<void()> callback);
  void LoseShow();
  void UpdateEnergyPencil(float length);
  void SetupThreeStarLength(float threeStarLength, int percentThreeStarLength);
  int GetStarCurrent() const;

  // Freezes the game and opens the pause screen over it.
  void PauseOnClicked();
  void ReplayOnClicked();
  // Buys the hint with a rewarded ad; the button stays off while the ad runs.
  void HintOnClicked();
  // Passes the level for a rewarded ad: one star, 5 coins and the win screen.
  void SkipOnClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace ink
