/*
 * Checks how a comma-separated level order is parsed and what the coin, level-count and line-mass
 * rules return. Generate rebuilds levelIndex from splitlevel, so an empty string clears the
 * entries of an earlier call.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/session/DataLevelSO.h"
#include "game/session/GameConfig.h"

namespace ink {
namespace {

TEST(DataLevelTest, SplitLevelBuildsThePlayOrder) {
  DataLevelSO data;
  data.splitlevel = "3,1,2";
  data.Generate();
  EXPECT_EQ(data.levelIndex, (std::vector<int>{3, 1, 2}));
  data.splitlevel = "";
  data.Generate();
  EXPECT_TRUE(data.levelIndex.empty());
}

TEST(DataLevelTest, ABadPieceLeavesTheOrderEmptyRatherThanShifted) {
  DataLevelSO data;
  // The space before 1 makes that piece invalid, and the good 3 and 2 are dropped with it.
  data.splitlevel = "3, 1,2";
  LogCapture log;
  data.Generate();
  EXPECT_TRUE(data.levelIndex.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "' 1'"));
}

TEST(GameConfigTest, CoinsAndLineMassFollowTheRules) {
  EXPECT_EQ(GameConfig::GetCoinEndGame(1), 5);
  EXPECT_EQ(GameConfig::GetCoinEndGame(2), 15);
  EXPECT_EQ(GameConfig::GetCoinEndGame(3), 30);
  EXPECT_EQ(GameConfig::GetCoinEndGame(0), 30);
  EXPECT_EQ(GameConfig::GetTotalLevel(GameMode::NORMAL), 300);
  EXPECT_EQ(GameConfig::GetTotalLevel(GameMode::HALLOWEEN), 50);
  // 25 and 40 fit 1.5 plus half the input; 4.9 would give 3.95 that way, but 4 is expected.
  EXPECT_FLOAT_EQ(GameConfig::LineMass(4.9f), 4.0f);
  EXPECT_FLOAT_EQ(GameConfig::LineMass(25.0f), 14.0f);
  EXPECT_FLOAT_EQ(GameConfig::LineMass(40.0f), 21.5f);
}

}  // namespace
}  // namespace ink
