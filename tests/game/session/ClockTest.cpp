/*
 * Steps a gameplay HUD and a GameManager through simulated time and checks the end clock, the
 * pause, the hint button and the ink meter. The fixture builds and activates the HUD, adds the
 * manager and runs one frame before it takes the clock pointer. Tests act through the HUD's own
 * calls and read labels, fills, icons and the manager's state.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/drawing/StarCheckPointPencil.h"
#include "game/scenes/GameplayScreen.h"
#include "game/session/GameManager.h"
#include "game/session/TimerClockEndGame.h"
#include "game/ui/UiController.h"
#include "game/ui/UiGameplay.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class ClockTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto& canvas = ui::Canvas::Create(scene());
    hud = &GameplayScreen::Build(canvas.rectTransform());
    hud->gameObject().SetActive(true);
    game = &scene().CreateGameObject("GameManager").AddComponent<GameManager>();
    // Switched off before the first Step, so that no saved level is loaded and the tests drive the
    // HUD themselves.
    game->startAtReachedLevel = false;
    Step();
    clock = hud->clockEndGame.get();
  }
  UiGameplay* hud = nullptr;
  GameManager* game = nullptr;
  TimerClockEndGame* clock = nullptr;
};

TEST_F(ClockTest, CountsSixSecondsDownAndCallsTheWinInTheFrameItRunsOut) {
  int wins = 0;
  hud->RequestClockTimer(6, [&] { ++wins; });
  EXPECT_EQ(clock->timerTM->text(), "6");
  // The label rounds up and the fill does not: after 1.02 s, 4.98 s are left, shown as 5 with a
  // fill of 0.83.
  StepSeconds(1.02f);
  EXPECT_EQ(clock->timerTM->text(), "5");
  EXPECT_NEAR(clock->filledImage->fillAmount(), 5.0f / 6.0f, 0.02f);
  StepSeconds(3.1f);
  EXPECT_EQ(clock->timerTM->text(), "2");
  EXPECT_NEAR(clock->filledImage->fillAmount(), 1.9f / 6.0f, 0.02f);
  EXPECT_EQ(wins, 0);
  StepSeconds(1.9f);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(clock->timerTM->text(), "0");
  EXPECT_FLOAT_EQ(clock->filledImage->fillAmount(), 0.0f);
  EXPECT_TRUE(clock->winIcon->activeSelf());
}

TEST_F(ClockTest, ADeathBeforeTheEndLosesOnceAndNoWinFollows) {
  int wins = 0;
  hud->RequestClockTimer(6, [&] { ++wins; });
  // Only 0.1 s is left here, and the 1 s step below passes the moment at which the win would have
  // been called.
  StepSeconds(5.9f);
  hud->LoseShow();
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  EXPECT_TRUE(clock->loseIcon->activeSelf());
  hud->LoseShow();  // ignored: the outcome is decided
  StepSeconds(1.0f);
  EXPECT_EQ(wins, 0);
  EXPECT_FALSE(clock->winIcon->activeSelf());
}

TEST_F(ClockTest, PausingFreezesTheClock) {
  hud->RequestClockTimer(6, {});
  // With 1.5 s gone, 4.5 s are left and the label reads 5; a clock that ran on would reach 0 in
  // the 5 s step.
  StepSeconds(1.5f);
  hud->PauseOnClicked();
  StepSeconds(5.0f);
  EXPECT_EQ(clock->timerTM->text(), "5");
  Time::SetTimeScale(1.0f);
}

TEST_F(ClockTest, HintOpensShownOnItsLevelsAndTheHudCanBeInvisibleYetWork) {
  for (int level : {1, 5, 8, 2}) {
    game->pLevelCurrent = level;
    hud->Init(level, 200);
    bool shown = level != 2;
    EXPECT_EQ(hud->hintBtn->interactable(), !shown) << level;
    EXPECT_EQ(hud->levelText->text(), "LEVEL " + std::to_string(level));
  }
  PlayerPrefs::SetInt("UI", 0);
  hud->gameObject().SetActive(false);
  hud->gameObject().SetActive(true);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hud->canvasGroup->alpha(), 0.0f);
  EXPECT_TRUE(hud->skipBtn->interactable());
}

TEST_F(ClockTest, TheInkMeterFollowsTheWorkedExample) {
  PencilEnergyUi& meter = *hud->energyUi;
  hud->Init(3, 200);
  hud->SetupThreeStarLength(20, 40);
  EXPECT_FLOAT_EQ(meter.threeStarLength, 25.0f);
  EXPECT_NEAR(meter.oneStarPercent, 0.3f, 1e-6f);
  // 25 is 40 percent of 62.5, the full ink. One star begins when 30 percent is left, at 62.5 * 0.7
  // = 43.75 used.
  EXPECT_NEAR(meter.lengthPencil, 62.5f, 1e-4f);
  struct Case {
    float used;
    int stars;
  };
  // Both sides of each limit: exactly 25 still keeps three stars, and 43.7 and 43.8 lie either
  // side of 43.75.
  for (Case c : {Case{0, 3}, {25, 3}, {25.1f, 2}, {43.7f, 2}, {43.8f, 1}, {62.0f, 1}}) {
    meter.UpdateEnergy(c.used);
    EXPECT_EQ(meter.GetStarCurrent(), c.stars) << c.used;
  }
}

TEST_F(ClockTest, OneLongSegmentPutsOutEveryStarTheWinWillNotPay) {
  PencilEnergyUi& meter = *hud->energyUi;
  hud->SetupThreeStarLength(20, 40);
  // The limits are 25 and 43.75, so this single update crosses both and has to put out two marks.
  meter.UpdateEnergy(50.0f);  // straight from three stars to one
  EXPECT_TRUE(meter.checkPointPencils[1]->isDone);
  EXPECT_TRUE(meter.checkPointPencils[2]->isDone) << "the band skipped over goes out too";
  EXPECT_FALSE(meter.checkPointPencils[0]->isDone) << "the first star is never lost";
  EXPECT_EQ(game->GetStarCurrent(), 1) << "the stars the win pays";
}

}  // namespace
}  // namespace ink
