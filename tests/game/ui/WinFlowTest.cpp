/*
 * Drives wins, losses and skips through the popup flow and compares stars, coins and the panel
 * stack at its stops. The fixture starts a test with 100 coins and level 4 loaded; a test then
 * enters the flow through the game's clock end, through the hub's LoadWin with a ready result, or
 * by a skip. Coins and stars are saved before a popup is answered, so balances are compared both
 * before and after the answer. Loops inside a test must reset coins, stars and screens themselves,
 * because SetUp runs once per test and not once per case.
 */
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/session/TimerClockEndGame.h"
#include "game/ui/MessageUseSkinUi.h"
#include "game/ui/UiCollectThreeStars.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiWin.h"
#include "game/ui/UiWinClaim.h"
#include "game/ui/UnlockGameModeHalloween.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class WinFlowTest : public test::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SLSystem::SetPCoin(100);
    Play(4);
  }
  UiWin& win() { return *hub().winUi; }
  UiCollectThreeStars& offer() { return *hub().collectThreeStarsUi; }
  int Stars(int level) { return SLSystem::GetStarInLevel(level, GameMode::NORMAL); }
  std::string Claim() { return win().claim->coinClaimText->text(); }
  // A win of the level being played, as the settlement hands it over (the win already saved).
  void Win(int claim, int star) { hub().LoadWin(100, 4, claim, star, false, false, ShowWin(), false); }
  // Plays the level loaded to a win worth `stars` (the ink left on the meter): the clock's end,
  // then the settlement into the win flow.
  void WinWith(int stars) {
    game().StartGame();
    // The clock is stopped first because its end is called by hand below.
    hub().gameplayUi->clockEndGame->StopTimer();
    PencilEnergyUi& meter = *hub().gameplayUi->energyUi;
    // Aims at the middle of a star's band, where float rounding cannot tip the result: two stars
    // leave 1.5 times oneStarPercent, three leave 2.5 times. UpdateEnergy is given the rest of the
    // pencil's length, hence the 1 - left.
    const float left = (static_cast<float>(stars) - 0.5f) * meter.oneStarPercent;
    meter.UpdateEnergy(meter.lengthPencil * (1.0f - left));
    game().OnClockEnd();
    // Must outlast the 1.3 s between the clock's end and the win flow.
    StepSeconds(1.4f);
  }
  void Replayed() {
    offer().ReplayOnClicked();
    Step(2);
  }
};

TEST_F(WinFlowTest, AFirstThreeStarWinPaysAtOnceAndShowsTheWinScreen) {
  WinWith(3);
  // A first win pays 5, 15 or 30 coins for one, two or three stars, so three stars make 100 + 30.
  EXPECT_EQ(SLSystem::pCoin(), 130);
  EXPECT_EQ(Stars(4), 3);
  EXPECT_TRUE(Shown(win()));
  EXPECT_FALSE(Shown(offer()));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "UiGameplay", "UiWin"}));
  EXPECT_EQ(Claim(), "x30");
}

TEST_F(WinFlowTest, AWinOverAFullPurseKeepsItFull) {
  // The largest int leaves no room for the 30 coins, and a plain addition would overflow. Both the
  // balance and the stored key are compared, so the limit has to hold for what is saved too.
  SLSystem::SetPCoin(std::numeric_limits<int>::max());
  WinWith(3);
  EXPECT_EQ(SLSystem::pCoin(), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), std::numeric_limits<int>::max()) << "never a negative balance saved";
  EXPECT_TRUE(Shown(win()));
}

TEST_F(WinFlowTest, AWinBelowThreeStarsOffersThemOverTheWinScreenWithItsCoinsAlreadyPaid) {
  for (int star : {1, 2}) {
    SCOPED_TRACE(star);
    SLSystem::SetPCoin(100);
    // Forgets the star saved by the previous pass; otherwise the two-star win would be an
    // improvement on one star instead of a first win.
    PlayerPrefs::DeleteKey(SLSystem::StarKey(4, GameMode::NORMAL));
    int claim = star == 1 ? 5 : 15;
    WinWith(star);
    EXPECT_TRUE(Shown(offer()));
    EXPECT_FALSE(Shown(win())) << "waiting under the offer";
    EXPECT_EQ(Stack().back(), "UiCollectThreeStars");
    EXPECT_EQ(SLSystem::pCoin(), 100 + claim) << "paid with the win, whatever the answer";
    StepSeconds(2.0f);

    offer().SkipOnClicked();
    EXPECT_EQ(SLSystem::pCoin(), 100 + claim) << "no thanks pays nothing more";
    EXPECT_EQ(Stars(4), star);
    EXPECT_FALSE(Shown(offer()));
    EXPECT_TRUE(Shown(win()));
    EXPECT_EQ(Stack().back(), "UiWin");
    EXPECT_EQ(Claim(), fmt::format("x{}", claim));
    // Loads the level again so that the next pass can play it.
    win().ReplayOnClicked();
    Step(2);
  }
}

TEST_F(WinFlowTest, TheOfferNeverLowersTheStarsAndEveryAnswerKeepsTheWinsCoins) {
  // A two-star win, then a one-star replay of it, each answered the same way: the stars stay at
  // two and the first win's 15 coins are paid once; collecting tops the level up to 30 in all.
  struct Case {
    const char* answer;
    int stars, coins;
  };
  for (Case c : {Case{"replay", 2, 115}, Case{"no thanks", 2, 115}, Case{"home", 2, 115}, Case{"collect", 3, 130}}) {
    SCOPED_TRACE(c.answer);
    SLSystem::SetPCoin(100);
    PlayerPrefs::DeleteKey(SLSystem::StarKey(4, GameMode::NORMAL));
    GrantRewards();
    // The three answers that decline must end with level 4 loaded again, because WinWith plays it
    // a second time straight afterwards.
    auto answer = [&] {
      std::string a = c.answer;
      if (a == "replay") {
        Replayed();
      } else if (a == "no thanks") {
        offer().SkipOnClicked();
        win().ReplayOnClicked();
        Step(2);
      } else if (a == "home") {
        UiController::GoHome(false);  // or the app killed while the offer is up
        hub().ShowGameplay();
        Play(4);
      } else {
        offer().Claim3StarsOnClicked();
        if (Shown(win())) win().ReplayOnClicked();
        Step(2);
      }
    };
    WinWith(2);
    ASSERT_TRUE(Shown(offer()));
    answer();
    // After declining, two stars are saved and the one-star win claims 0, so the total stays at
    // 100 + 15 = 115. Collecting already gave three stars and 15 more coins, 130, and skips this
    // second round.
    if (Stars(4) < 3) {
      WinWith(1);
      ASSERT_TRUE(Shown(offer())) << "two saved stars are offered up to three again";
      EXPECT_EQ(game().lastCoinClaim(), 0);
      answer();
    }
    EXPECT_EQ(Stars(4), c.stars);
    EXPECT_EQ(SLSystem::pCoin(), c.coins);
  }
}

TEST_F(WinFlowTest, ReplayFromTheOfferKeepsTheStarsEarnedAndTheirCoins) {
  WinWith(2);
  offer().ReplayOnClicked();
  EXPECT_EQ(Stars(4), 2);
  EXPECT_EQ(SLSystem::pCoin(), 115);
  EXPECT_FALSE(Shown(win())) << "the win screen under the offer never shows";
  // Compared before any frame runs, so the click itself has to take the win screen, the offer and
  // the menu off the stack.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiGameplay"}));
  Step(2);
  EXPECT_EQ(game().pLevelCurrent, 4);
}

TEST_F(WinFlowTest, AReplayedThreeStarLevelWonWithTwoClaimsNothingAndOffersNothing) {
  // With three stars already saved, a two-star result improves nothing: the claim is 0 and there
  // is no star left to offer.
  SLSystem::SetStarInLevel(4, 3, GameMode::NORMAL);
  Win(0, 2);
  EXPECT_TRUE(Shown(win()));
  EXPECT_FALSE(Shown(offer()));
  EXPECT_EQ(Claim(), "x0");
  EXPECT_EQ(SLSystem::pCoin(), 100);
  EXPECT_EQ(Stars(4), 3);
}

TEST_F(WinFlowTest, ASkipSavesOneStarOnlyOnAnUnplayedLevelAndAlwaysPaysFive) {
  struct Case {
    int level, reached, savedStars;
    int starsAfter, reachedAfter;
  };
  // In order: the frontier level without stars gains one and moves the reached level from 4 to 5;
  // an older level keeps its two stars; an older level without stars gains one while the reached
  // level stays at 9.
  for (Case c : {Case{4, 4, 0, 1, 5}, Case{4, 9, 2, 2, 9}, Case{4, 9, 0, 1, 9}}) {
    SCOPED_TRACE(c.reached * 10 + c.savedStars);
    SLSystem::SetPCoin(100);
    SLSystem::SetPLevel(c.reached);
    SLSystem::SetStarInLevel(c.level, c.savedStars, GameMode::NORMAL);
    hub().SkipLevel();
    EXPECT_EQ(SLSystem::pCoin(), 105);
    EXPECT_EQ(Stars(c.level), c.starsAfter);
    EXPECT_EQ(SLSystem::pLevel(), c.reachedAfter) << "only the frontier level moves it";
    EXPECT_TRUE(Shown(win()));
    EXPECT_EQ(Claim(), "x5");
    EXPECT_EQ(win().claim->pCoin, 100) << "the counter counts up from the balance before the skip";
    // Takes the win screen away, so that the next case has to show it anew.
    panels().DeleteLastPopup();
  }
  EXPECT_TRUE(Logged("Level_Skip_1_004"));
}

TEST_F(WinFlowTest, ASkipInHalloweenMovesOnlyTheHalloweenLevel) {
  // The mode is set before Play so that level 1 is loaded as a Halloween level.
  game().gameMode = GameMode::HALLOWEEN;
  Play(1);
  hub().SkipLevel();
  EXPECT_EQ(SLSystem::GetLevelCurrentMode(GameMode::HALLOWEEN), 2);
  EXPECT_EQ(SLSystem::pLevel(), 1);
  EXPECT_EQ(SLSystem::GetStarInLevel(1, GameMode::HALLOWEEN), 1);
  // The number after Skip tells the modes apart, 1 for normal and 2 for Halloween, and the level
  // is padded to three digits.
  EXPECT_TRUE(Logged("Level_Skip_2_001"));
}

TEST_F(WinFlowTest, PastNormalLevel30UnderTheHalloweenThemeTheModeIsOfferedOnceBeforeTheWinScreen) {
  ThemeHandleEventManager::Instance()->SetThemeType(ThemeType::HALLOWEEN);
  SLSystem::SetPLevel(41);
  Win(30, 3);
  UnlockGameModeHalloween& popup = *hub().halloweenUnlockUI;
  EXPECT_TRUE(Shown(popup));
  EXPECT_FALSE(Shown(win()));
  // Expected while the popup is still unanswered: being shown is enough to count as offered,
  // whichever button follows.
  EXPECT_TRUE(PlayerPrefs::HasKey("Show Halloween Popup"));

  EXPECT_EQ(popup.mainText->text(), UnlockGameModeHalloween::TEXT);
  popup.LaterOnClicked();
  EXPECT_TRUE(Shown(win()));
  // The mode's own skin is offered over the win screen; declining it leaves the win screen.
  ASSERT_EQ(Stack().back(), "MessageUseSkinUi");
  hub().useSkinUi->Base_BackButtonOnClicked();
  EXPECT_EQ(Stack().back(), "UiWin");
  EXPECT_EQ(Claim(), "x30");
  // The first win's screen has to go, or the last check would pass without the second win showing
  // anything.
  panels().DeleteLastPopup();

  Win(30, 3);
  EXPECT_FALSE(Shown(popup)) << "offered once";
  EXPECT_TRUE(Shown(win()));
}

TEST_F(WinFlowTest, PlayNowFromTheHalloweenOfferJoinsTheMode) {
  ThemeHandleEventManager::Instance()->SetThemeType(ThemeType::HALLOWEEN);
  SLSystem::SetPLevel(41);
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 3);
  // Two stars bring up the three-star offer, and the mode's popup appears only once that is
  // answered.
  Win(15, 2);  // the offer comes first
  offer().SkipOnClicked();
  ASSERT_TRUE(Shown(*hub().halloweenUnlockUI));
  hub().halloweenUnlockUI->PlayNowOnClicked();
  Step(2);
  EXPECT_EQ(game().gameMode, GameMode::HALLOWEEN);
  // Joining starts at the mode's own saved level, 3, and not at the normal level 41.
  EXPECT_EQ(game().pLevelCurrent, 3);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiGameplay", "MessageUseSkinUi"})) << "the mode's skin is offered";
  EXPECT_FALSE(Shown(win()));
}

TEST_F(WinFlowTest, TheClockEndSettlesTheWinIntoTheWinScreenAndALossIntoTheLoseScreen) {
  game().StartGame();
  game().OnClockEnd();
  // The delays are bracketed instead of hit exactly: 1.2 s and 1.4 s around the win's 1.3 s, then
  // 1.9 s and 2.1 s around the loss's 2 s. Frame rounding then cannot decide the outcome.
  StepSeconds(1.2f);
  EXPECT_FALSE(Shown(win()));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(win())) << "1.3 s after the clock";
  EXPECT_EQ(SLSystem::pCoin(), 130) << "a full ink bar is three stars";
  EXPECT_EQ(Stars(4), 3);

  panels().DeleteLastPopup();
  Play(5);
  game().StartGame();
  game().LoseGame();
  StepSeconds(1.9f);
  EXPECT_FALSE(Shown(*hub().loseUi));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(*hub().loseUi)) << "2 s after the loss";
  EXPECT_EQ(Stack().back(), "UiLose");
}

}  // namespace
}  // namespace ink
