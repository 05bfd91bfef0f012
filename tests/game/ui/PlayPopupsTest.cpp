/*
 * Plays through the popups that interrupt or follow a level: the three-star offer, the lose
 * screen, pause with its switches, and the win screen they can lead to. Each test starts with
 * level 7 loaded on the full scene, opens a popup through the hub or a button, then steps time to
 * catch its timed parts before, during and after they appear. Saved coins, stars and level show
 * whether the popup settled its result, and the stack shows where the player ended up.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/ui/RowSlide.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiCollectThreeStars.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiPause.h"
#include "game/ui/UiWin.h"
#include "game/ui/UiWinClaim.h"
#include "game/ui/UiMenu.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class PlayPopupsTest : public test::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The scene exists only after the base set-up, so the level is loaded second.
    Play(7);
  }
  UiCollectThreeStars& offer() { return *hub().collectThreeStarsUi; }
  UiLose& lose() { return *hub().loseUi; }
  UiPause& pause() { return *hub().pauseUi; }
  // The lowest and highest alpha a star slot shows over `seconds`.
  std::pair<float, float> AlphaRange(size_t slot, float seconds) {
    // The limits start reversed, so the first sampled frame replaces them with real values.
    float low = 1.0f, high = 0.0f;
    for (float t = 0.0f; t < seconds; t += kFrame) {
      Step();
      low = std::min(low, offer().starsImg[slot]->alpha());
      high = std::max(high, offer().starsImg[slot]->alpha());
    }
    return {low, high};
  }
  void ShowLose() {
    hub().ShowPanel(lose(), true);
    Step();
  }
};

TEST_F(PlayPopupsTest, TheOfferBlinksTheMissingStarsOnly) {
  for (int star : {2, 1}) {
    SCOPED_TRACE(star);
    // The fourth argument is the number of stars earned: with 2 just slot 2 blinks, with 1 slots 1
    // and 2 do.
    hub().LoadWin(0, 7, 5, star, false, false, ShowWin(), false);
    for (size_t slot = 0; slot < 3; ++slot) {
      // The window must cover a full swing of the blink. Alpha is sampled once a frame and can
      // miss the exact extremes, hence the tolerance of 0.03 below.
      auto [low, high] = AlphaRange(slot, 1.1f);
      bool missing = static_cast<int>(slot) >= star;
      EXPECT_NEAR(low, missing ? UiCollectThreeStars::kBlinkLowAlpha : 1.0f, 0.03f) << slot;
      EXPECT_NEAR(high, 1.0f, 0.03f) << slot;
    }
    // Closes the offer before the next round, which opens the same popup again with another star
    // count.
    panels().ClearPanel();
  }
}

TEST_F(PlayPopupsTest, TheOfferShowsSkipLastEvenWhileTheGameIsPaused) {
  // With the game clock stopped, the entrance and the delay of the skip button have to run on real
  // time.
  Time::SetTimeScale(0.0f);
  hub().LoadWin(0, 7, 15, 2, false, false, ShowWin(), false);
  auto& skip = *offer().skipBtn;
  StepSeconds(1.4f);
  EXPECT_FALSE(skip.gameObject().activeSelf()) << "hidden for the first 1.45 s";
  EXPECT_NEAR(offer().collectBtn->transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(offer().background->alpha(), UiCollectThreeStars::kBackdropAlpha, 1e-3f);
  StepSeconds(0.1f);
  EXPECT_TRUE(skip.gameObject().activeSelf());
}

TEST_F(PlayPopupsTest, CollectingTheOfferTopsTheWinUpToThirtyAndSavesThreeStars) {
  GrantRewards();
  SLSystem::SetPCoin(45);
  SLSystem::SetStarInLevel(7, 1, GameMode::NORMAL);  // the win saved the star earned and paid its 5
  // The win has already paid 5 of the 30 coins, so collecting adds the other 25: 45 + 25 = 70. The
  // win screen still shows the full x30.
  hub().LoadWin(40, 7, 5, 1, false, false, ShowWin(), false);
  offer().Claim3StarsOnClicked();
  EXPECT_EQ(SLSystem::pCoin(), 70);
  EXPECT_EQ(SLSystem::GetStarInLevel(7, GameMode::NORMAL), 3);
  EXPECT_TRUE(Shown(*hub().winUi));
  EXPECT_EQ(hub().winUi->claim->coinClaimText->text(), "x30");
  EXPECT_EQ(hub().winUi->currentStar, 3);
  auto names = EventNames();
  auto at = std::find(names.begin(), names.end(), "Ads_reward");
  // Both checks must pass before the next event is read: the reward event has to exist and must
  // not be the last one. The star event has to follow it directly.
  ASSERT_NE(at, names.end());
  ASSERT_NE(at + 1, names.end());
  EXPECT_EQ(*(at + 1), "GET_FULL_STAR_007");
}

TEST_F(PlayPopupsTest, TheLoseScreenLogsTheLossAndOffersReplayAfterTheRest) {
  ShowLose();
  EXPECT_TRUE(Logged("Level_Lose_1_007"));
  ui::CanvasGroup& replay = *lose().replayBtn;
  EXPECT_FALSE(replay.interactable());
  // Four parts 0.2 s apart, then 1.5 s more for replay.
  StepSeconds(0.85f);
  for (auto& part : lose().canvasGroups) {
    if (part.get() != &replay) {
      EXPECT_NEAR(part->alpha(), 1.0f, 1e-3f) << part->gameObject().name();
    }
  }
  StepSeconds(1.3f);
  EXPECT_FALSE(replay.interactable());
  EXPECT_FLOAT_EQ(replay.alpha(), 0.0f);
  StepSeconds(0.35f);
  EXPECT_TRUE(replay.interactable());

  lose().ReplayOnClicked();
  Step(2);
  // The lose screen has left the stack and the same level is loaded again, so replay neither
  // advances nor goes home.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiGameplay"}));
  EXPECT_EQ(game().pLevelCurrent, 7);
}

TEST_F(PlayPopupsTest, ReplayFromThePlayScreenAsksForAnInterstitial) {
  SLSystem::SetPLevel(7);
  // The capture has to exist before the click, because the ad request is recognised by its log
  // line.
  LogCapture log;
  hub().gameplayUi->ReplayOnClicked();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SHOW INTERSTITIAL AD"));
  EXPECT_EQ(game().pLevelCurrent, 7);
}

// A skip counts as the smallest win: the level goes from 7 to 8, one star is saved and 5 coins are
// paid, 20 + 5 = 25.
TEST_F(PlayPopupsTest, AGrantedSkipFromTheLoseScreenPassesTheLevel) {
  GrantRewards();
  SLSystem::SetPLevel(7);
  SLSystem::SetPCoin(20);
  ShowLose();
  lose().SkipOnClicked();
  EXPECT_FALSE(Shown(lose()));
  EXPECT_EQ(SLSystem::pLevel(), 8);
  EXPECT_EQ(SLSystem::pCoin(), 25);
  EXPECT_EQ(SLSystem::GetStarInLevel(7, GameMode::NORMAL), 1);
  EXPECT_EQ(Stack().back(), "UiWin");
  EXPECT_EQ(hub().winUi->claim->coinClaimText->text(), "x5");
  EXPECT_TRUE(Logged("Level_Skip_1_007"));
}

TEST_F(PlayPopupsTest, TheHudSkipPassesTheLevelThroughTheSameFlow) {
  GrantRewards();
  hub().gameplayUi->SkipOnClicked();
  EXPECT_TRUE(Shown(*hub().winUi));
  // The saved coins start at 0 here, so the balance equals the 5 coins that a skip pays.
  EXPECT_EQ(SLSystem::pCoin(), 5);
  EXPECT_TRUE(hub().gameplayUi->skipBtn->interactable()) << "usable again after the ad";
}

TEST_F(PlayPopupsTest, PauseFreezesPlayWhileItsRowsSlideInOnRealTime) {
  game().StartGame();
  hub().gameplayUi->PauseOnClicked();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Stack().back(), "UiPause");
  // Early enough that the first row is already sliding while the fifth has not been switched on
  // yet.
  StepSeconds(0.15f);
  const auto& rows = pause().children;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_LT(rows[0]->anchoredPosition().x, RowSlide::kRowStartX);
  EXPECT_FALSE(rows[4]->gameObject().activeSelf()) << "the last row waits its turn";
  StepSeconds(0.8f);
  for (const auto& row : rows) EXPECT_NEAR(row->anchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_FALSE(game().isFinishGame) << "the clock is frozen";

  pause().BackOnClicked();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Stack().back(), "UiGameplay");
  EXPECT_FALSE(SoundManager::Instance()->sfxBugSound->isPlaying()) << "a level without bees stays quiet";
  // Longer than the level's clock, which can run out only now that the time scale is back at 1.
  StepSeconds(6.2f);
  EXPECT_TRUE(game().isFinishGame) << "the clock runs again";
}

TEST_F(PlayPopupsTest, HomeFromThePauseSavesAWinInProgressAndLandsHome) {
  game().StartGame();
  // No frame is stepped after this, so the win is still pending when pause opens and leaving for
  // home has to settle it: 3 stars and 30 coins.
  game().OnClockEnd();  // won, not yet settled
  hub().gameplayUi->PauseOnClicked();
  pause().HomeOnClicked();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(SLSystem::GetStarInLevel(7, GameMode::NORMAL), 3);
  EXPECT_EQ(SLSystem::pCoin(), 30);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu"}));
  EXPECT_TRUE(Shown(*hub().menuUI));
  EXPECT_FALSE(game().current) << "the level is cleared";
}

TEST_F(PlayPopupsTest, TheSwitchesFlipTheirSettingsAndShowThemAndOnlyTurningSoundOffClicks) {
  SettingsComponent& settings = *pause().settingsComponent;
  hub().ShowPanel(pause(), true);
  // The switches show their state through the sprite on the button's own Image, so comparing
  // sprite names is enough to read them.
  auto sprite = [](const Ref<ui::Button>& b) { return b->GetComponent<ui::Image>()->sprite(); };
  EXPECT_EQ(sprite(settings.soundBtn), settings.soundOn);
  settings.SoundChangeOnClicked();
  EXPECT_FALSE(SLSystem::Sound());
  EXPECT_EQ(sprite(settings.soundBtn), settings.soundOff);
  settings.MusicChangeOnClicked();
  settings.VibrateChangeOnClicked();
  EXPECT_FALSE(SLSystem::Music());
  EXPECT_FALSE(SLSystem::Vibrate());
  EXPECT_EQ(sprite(settings.musicBtn), settings.musicOff);
  EXPECT_EQ(sprite(settings.vibrateBtn), settings.vibrateOff);
  EXPECT_FLOAT_EQ(settings.soundBtn->GetComponent<ui::RectTransform>()->size().x, 150.0f) << "its native size";

  auto clicks = [] {
    int n = 0;
    // Counts the voices that hold the click clip; the comparison adds 1 for a match and 0
    // otherwise.
    for (const auto& v : SoundManager::Instance()->sfxOther->voices()) n += v.clip == "button_Open_Sound";
    return n;
  };
  int before = clicks();
  settings.SoundChangeOnClicked();  // on again: the click came while it was off
  EXPECT_EQ(clicks(), before);
  // The click is played before the setting flips, so turning the sound off is still heard and adds
  // exactly one voice.
  settings.SoundChangeOnClicked();
  EXPECT_EQ(clicks(), before + 1);
}

}  // namespace
}  // namespace ink
