/*
 * Follows skins through full sessions of the game: one bought in the shop and worn in play, and
 * one announced when a win reaches its level. Each test prepares the saved preferences first, then
 * runs a script, and last compares the preferences, panels or events and screenshots. The second
 * test builds its script from a level's kept line, which keeps the winning drag in one place.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

constexpr auto Near = test::GameRun::Near;
using Panels = std::vector<std::string>;

TEST(SkinsTest, ASkinBoughtInTheShopIsWornInTheNextLevel) {
  test::GameRun run;
  run.ReachLevel(1);
  run.SetPref("COIN", 1000);
  run.SetPref("SKIN UNLOCK cat", 1);
  run.SetPref("SKIN WATCH COUNT SKIN bunny", 1);
  // No ad fills, so the returning player's app-open ad does not cover the level.
  run.Play("scripts/shop_buy_and_wear.json", {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.Logged("Shop_Pause_Click"));
  const nlohmann::json* bought = run.Event("Shop_5");
  // The pointer is read on the next line, so a missing event has to end the test here.
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ((*bought)["params"], nlohmann::json({{"pCOIN", 1000}, {"pLEVEL", 1}})) << "bought while level 1 was paused";
  const auto& prefs = run.prefs();
  // The key ends in a space; without it the lookup would miss the value.
  EXPECT_EQ(prefs["SKIN CURRENT "], "cool");
  EXPECT_EQ(prefs["SKIN UNLOCK cool"], 1);
  EXPECT_EQ(prefs["COIN"], 1000 - 300 + 30) << "the price, then level 1's three stars";
  EXPECT_TRUE(run.Logged("Level_1_002")) << "the next level was played";

  Image shop = run.Shot("shop.png");
  EXPECT_TRUE(Near(shop.GetPixel(20, 20), 59, 91, 219)) << "the shop's header";
  EXPECT_TRUE(Near(shop.GetPixel(60, 240), 195, 240, 200)) << "Inky, worn, in green";
  EXPECT_TRUE(Near(shop.GetPixel(210, 460), 230, 223, 207)) << "Cool, locked";
  EXPECT_TRUE(Near(run.Shot("bought.png").GetPixel(270, 210), 253, 126, 20)) << "the new-skin ribbon";
  // The same two points as in shop.png, with the worn green moved from Inky's card to Cool's.
  Image worn = run.Shot("worn.png");
  EXPECT_TRUE(Near(worn.GetPixel(210, 460), 195, 240, 200)) << "Cool, worn";
  EXPECT_TRUE(Near(worn.GetPixel(60, 240), 255, 249, 219)) << "Inky, owned";
}

TEST(SkinsTest, AWinThatReachesASkinsLevelAnnouncesItBeforeTheWinScreen) {
  // Level 9 played with its kept line: the win raises the reached level to 10, the chef's.
  std::ifstream kept(test::SourceDir() / "tests" / "e2e" / "levels" / "level_9.json");
  nlohmann::json script = nlohmann::json::parse(kept);
  auto& actions = script["actions"];
  auto drag = std::find_if(actions.begin(), actions.end(), [](const auto& a) { return a["action"] == "drag"; });
  ASSERT_NE(drag, actions.end());
  // Everything after the drag goes; the iterator drag itself stays valid, as erasing affects only
  // iterators from the first erased position on.
  actions.erase(drag + 1, actions.end());
  // A returning player opens on home; PLAY plays the reached level.
  actions.insert(drag, nlohmann::json::parse(R"({"action": "press", "name": "PlayButton"})"));
  // The insertion above may have invalidated drag, so the place is counted from the start. With
  // one action ahead of the drag, the press is at index 1 and this wait lands at index 2, between
  // the press and the drag.
  actions.insert(actions.begin() + 2, nlohmann::json::parse(R"({"action": "wait", "seconds": 1})"));
  for (const char* step : {R"({"action": "wait", "seconds": 9})", R"({"action": "screenshot", "file": "announce.png"})",
                           R"({"action": "press", "name": "UnlockSkinLaterButton"})",
                           R"({"action": "wait", "seconds": 2})", R"({"action": "screenshot", "file": "win.png"})",
                           R"({"action": "quit"})"}) {
    actions.push_back(nlohmann::json::parse(step));
  }
  test::GameRun run;
  run.ReachLevel(9);
  std::ofstream(run.path() / "announce.json") << script.dump();
  run.Run({"--autoplay", (run.path() / "announce.json").string(), "--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_EQ(run.prefs()["LEVEL"], 10);
  EXPECT_TRUE(run.prefs().contains("Condition_chef_0")) << "announced once";
  EXPECT_FALSE(run.prefs().contains("SKIN UNLOCK chef")) << "the shop owns it when it next opens";
  EXPECT_EQ(run.report()["panels"].back(), "UiWin");
  Image announce = run.Shot("announce.png");
  EXPECT_TRUE(Near(announce.GetPixel(150, 210), 64, 192, 87)) << "the unlocked ribbon";
  // The same point as the win ribbon below: not orange yet here, orange once the later button is
  // pressed, which fixes the order of the two screens.
  EXPECT_FALSE(Near(announce.GetPixel(140, 145), 253, 126, 20)) << "no win screen yet";
  EXPECT_TRUE(Near(run.Shot("win.png").GetPixel(140, 145), 253, 126, 20)) << "the win screen after later";
}

}  // namespace
}  // namespace ink
