/*
 * Checks the win screen on its own: stars, buttons, wheel and coin count-up, then what may follow
 * a win. ShowWin puts the screen up directly with the claim already in the saved coins, so no
 * level has to be played to its end. Next or a multiplied claim sends coins flying, and the
 * counter climbs from the old balance as they land, which ExpectCountUp follows. The last tests
 * call the WinContinuation checks themselves to see which notice or level comes next.
 */
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSpinWheel.h"
#include "game/ui/UiWin.h"
#include "game/ui/UiWinClaim.h"
#include "game/ui/WinContinuation.h"
#include "game/ui/UiMenu.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class WinScreenTest : public test::ScreensFixture {
 protected:
  UiWin& win() { return *hub().winUi; }
  // The win screen of `level` with `claim` and `star`, its reveal played out; the coins were
  // 100 before the level and the claim is already in the saved total.
  void ShowWin(int level, int claim, int star, float seconds = 3.0f) {
    // Drops the panels left by an earlier call, so that a test can show several wins in a row.
    panels().ClearPanel();
    hub().ShowGameplay();
    Play(level);
    SLSystem::SetPCoin(100 + claim);
    panels().PushPanel(win());
    win().LoadWin(100, level, claim, star, false);
    hub().ShowWinScreen();
    StepSeconds(seconds);
  }
  float ButtonY(const Ref<ui::CanvasGroup>& group) {
    return group->GetComponent<ui::RectTransform>()->anchoredPosition().y;
  }
  int Counter() { return win().claim->coinPanel->currentCoin; }
  // Follows the flight frame by frame: after n landings the counter shows `expected(n)`, and once
  // the flight has ended, the saved total; then the screen goes.
  void ExpectCountUp(const std::function<int(int)>& expected) {
    // The landing count is only meaningful once every coin of the burst is visible, so the count
    // has to be seen at 0 before landings are followed.
    ASSERT_TRUE(StepUntil([&] { return CoinsLanded() == 0; }, 1.0f)) << "the burst shows every coin";
    int seenLandings = 0;
    // Several coins may land within one frame; the counter is then compared once, with the total
    // landed so far. The loop also ends if the screen goes before the last landing is seen.
    while (Shown(win()) && seenLandings < CoinMoveController::kPoolSize) {
      Step();
      seenLandings = CoinsLanded();
      if (seenLandings > 0) {
        ASSERT_EQ(Counter(), expected(seenLandings)) << seenLandings << " landed";
      }
    }
    ASSERT_TRUE(StepUntil([&] { return !Shown(win()); }, 2.0f));
    EXPECT_EQ(Counter(), SLSystem::pCoin()) << "the end shows the saved total";
  }
};

TEST_F(WinScreenTest, OneStarTurnsOnlyTheFirstSlotAndLevelsUpTo20LogTheirStars) {
  for (int level : {20, 21}) {
    // Zero seconds leaves the reveal unplayed, so the loop sees it from its first frame. Particles
    // die out again, which is why the highest count of each slot is kept.
    ShowWin(level, 5, 1, 0.0f);
    std::array<int, 3> bursts{};
    for (int i = 0; i < 180; ++i) {
      Step();
      for (size_t s = 0; s < 3; ++s) bursts[s] = std::max(bursts[s], win().starParticles[s]->particles().particleCount());
    }
    EXPECT_EQ(win().starsImage[0]->sprite(), "star");
    EXPECT_EQ(win().starsImage[1]->sprite(), "star_empty");
    EXPECT_EQ(win().starsImage[2]->sprite(), "star_empty");
    EXPECT_GT(bursts[0], 0);
    EXPECT_EQ(bursts[1] + bursts[2], 0) << "one burst for one star";
    EXPECT_EQ(win().levelText->text(), "LEVEL " + std::to_string(level));
  }
  EXPECT_TRUE(Logged("Star_020_1"));
  EXPECT_FALSE(Logged("Star_021_1"));
}

TEST_F(WinScreenTest, WithoutAClaimThereIsNoWheelAndReplayAndNextRise) {
  ShowWin(3, 0, 2);
  EXPECT_FALSE(Shown(*win().spinWheelCVG));
  EXPECT_TRUE(Shown(*win().replayBtnCVG));
  EXPECT_FLOAT_EQ(ButtonY(win().replayBtnCVG), UiWin::kReplayRaisedY);
  EXPECT_FLOAT_EQ(ButtonY(win().nextBtnCVG), UiWin::kNextRaisedY);
  EXPECT_TRUE(win().nextBtnCVG->interactable());
  float biggest = 1.0f;
  for (int i = 0; i < 150; ++i) {
    Step();
    // Keeps the peak, because the scale falls back between pulses and a single reading could miss
    // it.
    biggest = std::max(biggest, win().nextBtnCVG->transform().localScale().x);
  }
  EXPECT_GT(biggest, 1.1f) << "the next button pulses every 2 s";
}

TEST_F(WinScreenTest, WithAClaimTheWheelAndItsButtonShowAndNextWaitsLower) {
  ShowWin(3, 30, 3);
  EXPECT_TRUE(Shown(*win().spinWheelCVG));
  EXPECT_TRUE(Shown(*win().coinPanelCVG));
  EXPECT_FALSE(Shown(*win().replayBtnCVG));
  EXPECT_FLOAT_EQ(ButtonY(win().nextBtnCVG), UiWin::kNextY);
  EXPECT_GE(win().uiSpinWheel->GetMultipleCoin(), 2) << "the wheel names a multiplier before claim is usable";
  std::set<int> seen;
  for (int i = 0; i < 160; ++i) {
    Step();
    // Sampled every frame, as the multiplier follows the turning wheel. Comparing the whole set
    // also rules out any value besides 2, 3 and 4.
    seen.insert(win().uiSpinWheel->GetMultipleCoin());
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4})) << "a sweep passes every zone";
}

TEST_F(WinScreenTest, NextCountsAPlainClaimUpInFractionsOfAFifteenthThenLoadsTheNextLevel) {
  ShowWin(7, 30, 3);
  EXPECT_EQ(Counter(), 100);
  win().NextOnClicked();
  // 30 coins over fifteen landings are 2 each: 102, 104 and so on up to 130.
  ExpectCountUp([](int landed) { return 100 + 2 * landed; });
  Step(2);
  EXPECT_EQ(game().pLevelCurrent, 8);
  EXPECT_EQ(Stack().back(), "UiGameplay");

  ShowWin(7, 5, 1);
  win().NextOnClicked();
  // A third of a coin per landing, added up in single precision.
  ExpectCountUp([](int landed) {
    float running = 0.0f;
    // Adds step by step instead of multiplying, so that rounding builds up as it does in the
    // counter, and the cast then drops the fraction: four landings make about 1.33 and show 101.
    for (int i = 0; i < landed; ++i) running += 5.0f / 15.0f;
    return 100 + static_cast<int>(running);
  });
}

TEST_F(WinScreenTest, AMultipliedClaimPaysTheRestAndCountsUpInWholeCoins) {
  GrantRewards();
  ShowWin(3, 30, 3);
  // With the animation off, nothing turns the wheel before the claim, so the multiplier is known.
  win().uiSpinWheel->anim->SetEnabled(false);
  win().uiSpinWheel->X(2);
  win().ClaimCoinOnClicked();
  StepSeconds(0.35f);  // the counter's grow and shrink
  // The plain 30 is already in the saved 130, so doubling adds just one more 30. The counter still
  // covers the whole 60 from 100, at 4 per landing.
  EXPECT_EQ(SLSystem::pCoin(), 160);
  EXPECT_EQ(win().claim->coinClaimText->text(), "x60");
  ExpectCountUp([](int landed) { return 100 + 4 * landed; });
  auto events = sdk().analytics().events();
  auto reward = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "Reward_003"; });
  ASSERT_NE(reward, events.end());
  // The event carries the multiplier, not the number of coins.
  EXPECT_EQ((*reward)["params"]["pREWARD"], 2);
}

TEST_F(WinScreenTest, TheWheelPaysTheMultiplierItShowsWhenPressed) {
  GrantRewards();
  ShowWin(3, 25, 3);
  // Read before the click, because the wheel is still turning and the claim must use the value of
  // that moment.
  int shown = win().uiSpinWheel->GetMultipleCoin();
  win().ClaimCoinOnClicked();
  StepSeconds(0.35f);
  EXPECT_EQ(SLSystem::pCoin(), 125 + (shown - 1) * 25);
  EXPECT_FALSE(win().uiSpinWheel->anim->isPlaying()) << "stopped where it was";
  // 25 x m coins in whole fifteenths: the counter lags, and the end shows the saved total.
  int perCoin = 25 * shown / 15;
  ExpectCountUp([perCoin](int landed) { return 100 + perCoin * landed; });
}

class WinScreenNoFillTest : public WinScreenTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the mode is in place when the base
  // fixture starts up.
  WinScreenNoFillTest() { adsMode_ = AdsMode::NoFill; }
};

TEST_F(WinScreenNoFillTest, AFailedClaimAdLeavesEverythingAsItWasAndTheWheelTurningAgain) {
  ShowWin(3, 30, 3);
  win().ClaimCoinOnClicked();
  EXPECT_FALSE(win().uiSpinWheel->anim->isPlaying()) << "held while the ad is asked for";
  StepSeconds(1.0f);  // the ad service gives up
  // The plain claim of 30 was saved with the win and stays; only the extra coins depend on the ad.
  EXPECT_EQ(SLSystem::pCoin(), 130);
  EXPECT_EQ(win().claim->coinClaimText->text(), "x30");
  EXPECT_TRUE(win().uiSpinWheel->anim->isPlaying());
  for (auto& button : win().listButtons) EXPECT_TRUE(button->interactable()) << button->gameObject().name();
}

TEST_F(WinScreenTest, AllLevelsDoneOpensTheNoticeOncePerVersion) {
  ShowWin(7, 0, 3);
  SLSystem::SetPLevel(301);
  EXPECT_TRUE(WinContinuation::CheckUnlockAllLevel());
  EXPECT_TRUE(Shown(*hub().unlockAllLevelPopup));
  hub().unlockAllLevelPopup->OkOnClick();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "TW_UiSelectChapter"})) << "the notice leads to the chapters";
  EXPECT_FALSE(Shown(*hub().menuUI));
  // The reached level has not changed since the first call, so only the memory of having shown the
  // notice can make this one false.
  EXPECT_FALSE(WinContinuation::CheckUnlockAllLevel()) << "once per version";
}

TEST_F(WinScreenTest, ANormalWinThatOpensAHalloweenChapterAnnouncesItUnderTheHalloweenTheme) {
  struct Case {
    int reachedNormal, reachedHalloween;
    bool theme, announced;
  };
  // Only the first case announces. The others turn the theme off, have Halloween already at level
  // 15, or put the normal level at 31 or 55 instead of 51.
  for (Case c : {Case{51, 8, true, true}, Case{51, 8, false, false}, Case{51, 15, true, false},
                 Case{31, 1, true, false}, Case{55, 8, true, false}}) {
    SCOPED_TRACE(c.reachedNormal * 100 + c.reachedHalloween);
    ThemeHandleEventManager::Instance()->SetThemeType(c.theme ? ThemeType::HALLOWEEN : ThemeType::NORMAL);
    SLSystem::SetPLevel(c.reachedNormal);
    SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, c.reachedHalloween);
    EXPECT_EQ(WinContinuation::CheckUnlockNewChapterMode(GameMode::NORMAL), c.announced);
    EXPECT_EQ(Shown(*hub().unlockNewChapter), c.announced);
    // Answers the popup so that it is gone before the next case expects it hidden.
    if (c.announced) hub().unlockNewChapter->Callback2OnInvoke();
  }
}

TEST_F(WinScreenTest, HalloweenPlayStopsAtTheEndOfTheLastOpenChapter) {
  SLSystem::SetPLevel(55);  // two HALLOWEEN chapters open
  game().gameMode = GameMode::HALLOWEEN;
  // The two open chapters end at level 20: after 19 there is still a level to play, after 20 there
  // is none.
  ShowWin(19, 0, 3);
  EXPECT_TRUE(WinContinuation::CheckCanPlayNextLevelMode(GameMode::HALLOWEEN));
  ShowWin(20, 0, 3);
  EXPECT_FALSE(WinContinuation::CheckCanPlayNextLevelMode(GameMode::HALLOWEEN));
  UiMessage* message = MessagePool::Instance()->popups().back().get();
  EXPECT_EQ(message->mainText->text(), "Keep play normal mode to unlock new Halloween chapter!!");
  message->OkOnClick();
  Step(2);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL);
  // Play goes on at the normal mode's reached level, not at a number carried over from Halloween.
  EXPECT_EQ(game().pLevelCurrent, 55);
}

}  // namespace
}  // namespace ink
