/*
 * Runs a GameManager over generated level files and checks loading, level order, wins, coins, the
 * hint and logged deaths. Tests set saved progress, files or flags first, then load a level, start
 * it and end the clock, and read back the manager, SLSystem and the captured log. Saved progress
 * and the level being played are separate: a win can advance the first while the second stays
 * where it is.
 */
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/WinSettlement.h"
#include "tests/game/GameFixture.h"
#include "tests/support/AssetsSandbox.h"

namespace ink {
namespace {

// A game scene over a small set of level files: every NORMAL level n is a root named "Level n"
// with its ink data, and the HALLOWEEN levels likewise.
class GameManagerTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    assets_.Use();
    for (int n = 1; n <= GameConfig::LEVELS_NORMAL; ++n) assets_.WriteLevel(fmt::format("Level/Level {}", n), n);
    for (int n = 1; n <= GameConfig::LEVELS_HALLOWEEN; ++n) {
      assets_.WriteLevel(fmt::format("LevelMode/Halloween/Level/LevelHLW {}", n), n);
    }
    // Level 3 gets known ink values, which lets a test tell whose data was applied.
    assets_.Write("DrawData/Level 3", R"({"ThreeStarLength": 20, "PercentThreeStarLength": 40})");
  }
  // Builds the manager on first use, so a test can change files or saved values before it starts,
  // or assign game_ itself to set other flags. startAtReachedLevel goes off before the Step, since
  // the manager would otherwise load the saved level.
  GameManager& Game() {
    if (!game_) {
      GameObject& o = scene().CreateGameObject("GameManager");
      game_ = &o.AddComponent<GameManager>();
      game_->startAtReachedLevel = false;
      Step();
    }
    return *game_;
  }
  // Loads and lets the load's frame pass.
  void Load(int level, bool canRandom = false, bool isReplay = false) {
    Game().LoadLevel(level, canRandom, isReplay);
    Step(2);
  }
  std::string CurrentName() { return Game().current ? Game().current->gameObject().name() : ""; }

  test::AssetsSandbox assets_;
  GameManager* game_ = nullptr;
};

TEST_F(GameManagerTest, LevelNumbersAreClampedAndRandomOnlyPastTheLastLevelWithCanRandom) {
  Load(0);
  EXPECT_EQ(Game().pLevelCurrent, 1);
  Load(999);
  EXPECT_EQ(Game().pLevelCurrent, 300);
  EXPECT_EQ(CurrentName(), "Level 300");

  // 301 is one past the last level, the state in which canRandom takes effect.
  SLSystem::SetPLevel(301);  // every level won
  Load(7, false);
  EXPECT_EQ(Game().pLevelCurrent, 7) << "a chosen level plays as chosen";
  std::set<int> seen;
  // The request is 7 each time, so a second number in the set can only come from the draw.
  for (int i = 0; i < 6; ++i) {
    Load(7, true);
    seen.insert(Game().pLevelCurrent);
  }
  EXPECT_GT(seen.size(), 1u) << "with canRandom the level is drawn at random";
  for (int level : seen) EXPECT_TRUE(level >= 1 && level <= 300);
}

TEST_F(GameManagerTest, TheLevelOrderTableRemapsNormalLevelsOnly) {
  // Entry n of the table is the asset played as level n: level 1 plays asset 3 and level 2 plays
  // asset 1.
  Game().dataLevel.splitlevel = "3,1,2";
  Game().dataLevel.Generate();
  Load(1);
  EXPECT_EQ(CurrentName(), "Level 3");
  EXPECT_FLOAT_EQ(Game().current->maxLength, 20.0f) << "the ink data of the asset played";
  Load(2);
  EXPECT_EQ(CurrentName(), "Level 1");
  // The table is still in place, so a remap here would give Level 3.
  Game().gameMode = GameMode::HALLOWEEN;
  Load(1);
  EXPECT_EQ(CurrentName(), "Level 1") << "HALLOWEEN numbers are never remapped";
}

TEST_F(GameManagerTest, LevelsOneAndTwoUseAThreeStarLengthOf30) {
  Load(1);
  EXPECT_FLOAT_EQ(Game().ThreeStarLengthFor(1), 30.0f);
  Load(3);
  EXPECT_FLOAT_EQ(Game().ThreeStarLengthFor(3), 20.0f);
  Game().isMarketingTest = true;
  EXPECT_FLOAT_EQ(Game().ThreeStarLengthFor(3), 9999.0f);
}

TEST_F(GameManagerTest, TheReviewIsAskedForOnceAtItsLevelOfNormalOnly) {
  // HALLOWEEN comes first, because a request made in NORMAL would already have set the flag and
  // hidden a wrong one.
  Game().gameMode = GameMode::HALLOWEEN;
  Load(5);
  EXPECT_FALSE(SLSystem::IsShowRate());
  Game().gameMode = GameMode::NORMAL;
  Load(5);
  EXPECT_TRUE(SLSystem::IsShowRate());
  EXPECT_FALSE(GameConfig::IsShowHintOnStartGame(5, GameMode::HALLOWEEN));
  EXPECT_TRUE(GameConfig::IsShowHintOnStartGame(5, GameMode::NORMAL));
}

TEST_F(GameManagerTest, AWinIsSavedWholeAtTheClocksEndAndLeavingBeforeTheSettlementKeepsIt) {
  Load(1);
  int coins = SLSystem::pCoin();
  Game().StartGame();
  // A first win with three stars pays 30 coins. No frame is stepped before the checks, so
  // everything must be saved by the time this call returns.
  Game().OnClockEnd();
  EXPECT_EQ(SLSystem::pLevel(), 2) << "the reached level, the stars and the coins, at once";
  EXPECT_EQ(SLSystem::GetStarInLevel(1, GameMode::NORMAL), 3);
  EXPECT_EQ(SLSystem::pCoin(), coins + 30);
  EXPECT_EQ(Game().State(), STATE::ENDGAME);
  StepSeconds(1.0f);
  Game().Replay();  // 1 s after the clock: the 1.3 s settlement has not run
  StepSeconds(2.0f);
  EXPECT_EQ(SLSystem::pCoin(), coins + 30) << "nothing paid twice";
  EXPECT_EQ(SLSystem::pLevel(), 2) << "replaying an older level leaves the reached level";

  Game().StartGame();
  Game().OnClockEnd();
  // 1.5 s lets the settlement run this time; three stars over three saved ones are no improvement,
  // so it claims 0.
  StepSeconds(1.5f);
  EXPECT_TRUE(Game().isFinishWin);
  EXPECT_EQ(Game().lastCoinClaim(), 0) << "already three stars";
  EXPECT_EQ(SLSystem::pCoin(), coins + 30);
  EXPECT_EQ(SLSystem::pLevel(), 2);
}

// Designers' mode plays a level file without moving the player's progress on, whichever way the
// level is passed.
TEST_F(GameManagerTest, InDesignersModeNeitherAWinNorASkipMovesTheReachedLevel) {
  // Made by hand because the editor flags must be set before the first frame; Game() then returns
  // this manager.
  game_ = &scene().CreateGameObject("GameManager").AddComponent<GameManager>();
  game_->startAtReachedLevel = false;
  game_->levelEditor = true;
  game_->levelEditorFile = assets_.path() / "resources" / "Level" / "Level 1.json";
  Step();
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "win");
    Load(1);
    ASSERT_EQ(CurrentName(), "Level 1");
    if (skip) {
      Game().SkipLevel();
    } else {
      Game().StartGame();
      Game().OnClockEnd();
    }
    EXPECT_EQ(SLSystem::pLevel(), 1);
    EXPECT_GE(SLSystem::GetStarInLevel(1, GameMode::NORMAL), 1) << "the stars are kept";
  }
}

TEST_F(GameManagerTest, CoinsSaturateAtTheTopOfTheirRange) {
  // 30 coins on top of max - 10 would overflow an int; the sum stops at the maximum, both in
  // memory and in the saved value.
  SLSystem::SetPCoin(std::numeric_limits<int>::max() - 10);
  Load(1);
  Game().StartGame();
  Game().OnClockEnd();
  EXPECT_EQ(SLSystem::pCoin(), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), std::numeric_limits<int>::max());
  EXPECT_EQ(SLSystem::CoinSum(std::numeric_limits<int>::min() + 1, -5), std::numeric_limits<int>::min());
  EXPECT_EQ(SLSystem::CoinSum(100, -30), 70);
}

TEST(WinSettlementTest, OnlyTheImprovementIsPaid) {
  struct Case {
    int stars, saved, claim;
  };
  // The claim is the coins for the new stars less those for the saved ones, at 5, 15 and 30 for
  // one, two and three: 3 over 1 pays 30 - 5 = 25. An equal or worse result pays 0, not a negative
  // amount.
  for (Case c : {Case{3, 0, 30}, {2, 0, 15}, {1, 0, 5}, {3, 1, 25}, {3, 2, 15}, {2, 1, 10}, {2, 2, 0}, {1, 2, 0},
                 {2, 3, 0}}) {
    EXPECT_EQ(WinSettlement::For(c.stars, c.saved).coinClaim, c.claim) << c.stars << " over " << c.saved;
  }
}

TEST_F(GameManagerTest, AFaultyLevelFileIsRefusedAndTheGameStaysWhereItIs) {
  Load(4);
  // The JSON itself is well formed, but maxLength holds text instead of a number, so the error has
  // to come from reading the field and name its place.
  assets_.Write("Level/Level 5", R"({"name": "Level 5", "components": [{"type": "LevelManager", "maxLength": "long"}]})");
  LogCapture log;
  Load(5);
  EXPECT_EQ(CurrentName(), "Level 4");
  EXPECT_EQ(Game().pLevelCurrent, 4);
  auto errors = log.texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Level/Level 5: object 'Level 5', component LevelManager, field maxLength"),
            std::string::npos)
      << errors[0];
  std::filesystem::remove(assets_.path() / "resources" / "Level" / "Level 6.json");
  Load(6);
  EXPECT_EQ(CurrentName(), "Level 4") << "a missing file is refused the same way";
}

TEST_F(GameManagerTest, ALevelThatCannotLoadIsAnnouncedAndNextLeavesTheLevelNumberAlone) {
  std::vector<std::pair<int, bool>> unavailable;
  // The flag is true here, where NextLevel asks for the level, and false for the load at start.
  // The event is static and the lambda refers to a local vector, so it must be unsubscribed before
  // the test returns.
  int id = GameManager::eventLevelUnavailable.Subscribe([&](int level, bool asked) { unavailable.emplace_back(level, asked); });
  std::filesystem::remove(assets_.path() / "resources" / "Level" / "Level 6.json");
  SLSystem::SetPLevel(5);
  Load(5);
  Game().StartGame();
  Game().OnClockEnd();
  // The win has moved the reached level to 6, whose file is gone; the manager has to announce that
  // and keep level 5 loaded.
  Game().NextLevel();
  Step(2);
  EXPECT_EQ(Game().pLevelCurrent, 5) << "not moved to a level that cannot be played";
  EXPECT_EQ(CurrentName(), "Level 5");
  EXPECT_EQ(unavailable, (std::vector<std::pair<int, bool>>{{6, true}}));
  EXPECT_EQ(SLSystem::pLevel(), 6) << "the win still counts";
  EXPECT_FALSE(Game().LevelExists(6));
  EXPECT_TRUE(Game().LevelExists(5));
  GameManager::eventLevelUnavailable.Unsubscribe(id);
}

TEST_F(GameManagerTest, AStartWhoseReachedLevelHasNoFileLoadsNothingAndSaysSo) {
  std::filesystem::remove(assets_.path() / "resources" / "Level" / "Level 11.json");
  // Progress is saved before the manager exists, so that its start finds level 11. Game() is not
  // used because it turns startAtReachedLevel off.
  SLSystem::SetPLevel(11);
  PlayerPrefs::SetInt("BRAMBLETON", 1);
  std::vector<std::pair<int, bool>> unavailable;
  int id = GameManager::eventLevelUnavailable.Subscribe([&](int level, bool asked) { unavailable.emplace_back(level, asked); });
  LogCapture log;
  auto& game = scene().CreateGameObject("GameManager").AddComponent<GameManager>();
  game.startAtReachedLevel = true;
  Step(2);
  EXPECT_FALSE(game.current);
  EXPECT_EQ(unavailable, (std::vector<std::pair<int, bool>>{{11, false}}));
  EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << "an expected state, not a fault";
  GameManager::eventLevelUnavailable.Unsubscribe(id);
}

TEST_F(GameManagerTest, TheGraphIsRescannedEverySecondOfPlayUntilTheOutcome) {
  Load(1);
  Game().StartGame();
  LevelManager& level = *Game().current;
  StepSeconds(0.5f);
  EXPECT_TRUE(level.isStartGame);
  EXPECT_GT(level.timeControl, 0.4f);
  // 1.1 s in total: the counter has passed one second, started again and now stands near 0.1.
  StepSeconds(0.6f);
  EXPECT_LT(level.timeControl, 0.2f) << "reset at the second";
  Game().OnClockEnd();
  float frozen = level.timeControl;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(level.timeControl, frozen) << "no rescans once the outcome is decided";
}

TEST_F(GameManagerTest, TheHintIsHiddenOnLoadAndShownWhenAsked) {
  for (int n : {2, 5}) {
    assets_.Write(fmt::format("Level/Level {}", n), fmt::format(R"({{"name": "Level {}", "components": [{{"type": "LevelManager"}}],
      "children": [{{"name": "Hint", "components": [{{"type": "HintLineObj"}}], "children": [{{"name": "Drawing"}}]}}]}})", n));
  }
  Load(2);
  GameObject* drawing = scene().Find("Hint") ? &scene().Find("Hint")->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_NE(drawing, nullptr);
  EXPECT_FALSE(drawing->activeSelf());
  Game().ShowHint();
  EXPECT_TRUE(drawing->activeSelf());
  LogCapture log;
  // Once the level is cleared there is no hint to show, and ShowHint answers with an error in the
  // log.
  Game().ClearGame();
  Step();
  Game().ShowHint();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No level created!!"));
}

TEST_F(GameManagerTest, DeathsAreLoggedWithTheLevelAndTheReason) {
  GameObject& o = scene().CreateGameObject("Services");
  // Must exist before Load, because loading the level already logs an event, the one expected just
  // before the death.
  o.AddComponent<FireBaseManager>();
  Load(7);
  Game().LogEventDie(DieReason::Pike);
  auto events = sdk().analytics().events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2]["name"], "Level_1_007");
  EXPECT_EQ(events.back()["name"], "Level_Die_1");
  EXPECT_EQ(events.back()["params"]["pLEVEL"], 7);
  EXPECT_EQ(events.back()["params"]["pDIE"], 4);
}

}  // namespace
}  // namespace ink
