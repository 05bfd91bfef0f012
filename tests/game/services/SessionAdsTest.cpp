/*
 * Plays short sessions with the real level controller and checks what they set off: the count
 * towards the next interstitial, the ad after a win or a loss, and the store review. The fixture
 * writes its own level files before it creates the controller, and Load() starts one of them and
 * runs two frames so that its effects have settled.
 */
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/SLSystem.h"
#include "game/services/InAppReview.h"
#include "game/session/GameManager.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/support/AssetsSandbox.h"

namespace ink {
namespace {

// The session controller over a few level files, with the run's ad objects and the store review.
class SessionAdsTest : public test::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    assets_.Use();
    for (int n = 1; n <= 6; ++n) assets_.WriteLevel(fmt::format("Level/Level {}", n), n);
    assets_.WriteLevel("LevelMode/Halloween/Level/LevelHLW 5", 5);
    Build();
    scene().CreateGameObject("InAppReview").AddComponent<InAppReview>();
    game = &scene().CreateGameObject("GameManager").AddComponent<GameManager>();
    // Set before the first frame, so the controller does not open a level by itself and add to the
    // count.
    game->startAtReachedLevel = false;
    Step();
  }
  void Load(int level, GameMode mode = GameMode::NORMAL) {
    game->gameMode = mode;
    game->LoadLevel(level, false, false);
    Step(2);
  }
  void CloseTheAd() {
    ASSERT_TRUE(StepUntil([&] { return sdk().screen().view() && sdk().screen().view()->closeAvailable; }, 6.0f));
    sdk().screen().PressClose();
  }

  test::AssetsSandbox assets_;
  GameManager* game = nullptr;
};

TEST_F(SessionAdsTest, LevelsStartedCountTowardsTheNextInterstitialButReplaysDoNot) {
  Load(4);
  EXPECT_EQ(MasterAdsController::countGame, 1);
  game->Replay();
  Step(2);
  EXPECT_EQ(MasterAdsController::countGame, 1);
  game->NextLevel();
  Step(2);
  EXPECT_EQ(MasterAdsController::countGame, 2);
}

TEST_F(SessionAdsTest, AnInterstitialFollowsTheWinSettlementAndTheLoseDelay) {
  SLSystem::SetPLevel(5);
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 3.0f));
  // Loading the same level twice counts as two starts, which is what a level 5 player in band 0
  // needs for an interstitial. Replay() would not count.
  Load(5);
  Load(5);
  game->OnClockEnd();
  // Steps to just before and just after the 1.3 s mark, at 1.2 s and 1.4 s.
  StepSeconds(1.2f);
  EXPECT_FALSE(sdk().screen().isShowing());
  StepSeconds(0.2f);
  EXPECT_TRUE(Showing(AdFormat::Interstitial)) << "asked when the win is settled, 1.3 s after the clock";
  CloseTheAd();
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 3.0f));

  // The ad just closed set the count back to 0, so two more starts are needed. The loss is then
  // bracketed at 1.9 s and 2.1 s around its 2 s delay.
  Load(6);
  Load(6);
  game->LoseGame();
  StepSeconds(1.9f);
  EXPECT_FALSE(sdk().screen().isShowing());
  StepSeconds(0.2f);
  EXPECT_TRUE(Showing(AdFormat::Interstitial)) << "asked with the lose screen, 2 s after the loss";
}

TEST_F(SessionAdsTest, TheStoreReviewIsAskedOnceAtItsLevelAndNeverInHalloween) {
  // Uses the same level number that brings up the review in normal mode, so it is the mode that
  // holds it back.
  Load(5, GameMode::HALLOWEEN);
  StepSeconds(1.0f);
  EXPECT_EQ(sdk().review().launchCount(), 0);
  Load(4);
  Load(5);
  StepSeconds(1.0f);
  EXPECT_EQ(sdk().review().launchCount(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Review"));
  Load(5);
  game->Replay();
  StepSeconds(1.0f);
  EXPECT_EQ(sdk().review().launchCount(), 1) << "reaching the level again asks nothing";
}

TEST_F(SessionAdsTest, AStoreErrorLeavesNoTraceAndThePlayerStaysAsked) {
  // Makes the first step of the review fail, so the launch is not reached. The log is cleared
  // after start-up, which lets the zero counts below speak for the review alone.
  sdk().review().SetFailure(StoreReview::Step::Request, "ERROR_PLAY_STORE_NOT_FOUND");
  StepSeconds(1.0f);
  log.Clear();
  Load(5);
  StepSeconds(1.0f);
  // The mark is set although no review was launched, so it records the attempt, not its success.
  EXPECT_TRUE(SLSystem::IsShowRate());
  EXPECT_EQ(sdk().review().launchCount(), 0);
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Review"));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(InAppReview::Instance()->playReviewInfo.has_value());
}

}  // namespace
}  // namespace ink
