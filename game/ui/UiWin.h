#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiPanel.h"

namespace ink {

class UiSpinWheel;
class UiWinClaim;

// The screen after a won level: the level number, the stars revealed one by one, the podium
// with the dancing character between trumpets and laurels, the coin counter and the claim. The
// player goes home, replays, takes the claim and goes on (next), or multiplies the claim with
// the wheel by watching a rewarded ad (UiSpinWheel picks the multiplier, UiWinClaim pays and flies
// the claim). Going on may open a popup instead of the next level (WinContinuation). The reveal
// runs on game time; the pulses wait on real time.
class UiWin final : public UiPanel {
 public:
  // Anchored positions of the buttons, canvas pixels from the top of the screen.
  static constexpr float kNextY = -1300.0f;
  static constexpr float kReplayY = -1100.0f;
  static constexpr float kReplayRaisedY = -900.0f;  // without a claim
  static constexpr float kNextRaisedY = -1111.0f;
  // Levels up to this one log their stars ("Star_001_3").
  static constexpr int kLastLevelWithStarEvent = 20;

  Ref<ui::Text> levelText;
  Ref<UiSpinWheel> uiSpinWheel;
  Ref<UiWinClaim> claim;
  std::array<Ref<ui::Image>, 3> starsImage;
  std::string starYellow = "star";
  std::string starBlack = "star_empty";
  int currentStar = 3;
  Ref<ui::RectTransform> mainBucDungRectt;  // the podium
  Ref<ui::CanvasGroup> starCVG;
  Ref<ui::CanvasGroup> coinPanelCVG;
  Ref<ui::CanvasGroup> spinWheelCVG;
  Ref<ui::CanvasGroup> replayBtnCVG;
  Ref<ui::CanvasGroup> nextBtnCVG;
  Ref<ui::CanvasGroup> claimSpinCVG;
  Ref<ui::RectTransform> kenTrai, kenPhai;              // trumpets, left and right
  Ref<ui::RectTransform> nguyetQueTrai, nguyetQuePhai;  // laurels, left and right
  Ref<ui::RectTransform> wumbleAnims;                   // the dancing character; may be absent
  bool isSkip = false;
  std::array<Ref<ui::ParticleEffect>, 3> starParticles;

  // Sets what the next showing reveals: the counter at `coins`, the claim and the stars.
  void LoadWin(int coins, int pLevel, int claim, int star, bool skipped);
  // Resets the screen and starts the reveal.
  void Init();

  void HomeOnClicked();
  void ReplayOnClicked();
  void NextOnClicked();
  void ClaimCoinOnClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StarsAnim();
  Routine RevealStars();
  Routine RevealActions();
  // The endless pulse of a button: every 2 s of real time a quick grow and shrink.
  Routine PulseButton(Ref<ui::CanvasGroup> button);
  Routine WaitForAction(float time, std::function<void()> action);
  // The multiplied claim once the ad has answered.
  void OnClaimAd(bool granted, int multiplier);
  void StartDecorations();
  void StartStarSequence();
  void StopButtonPulses();
  // Whether anything is on offer; decides which buttons the reveal shows.
  bool HasClaim() const;
};

}  // namespace ink
