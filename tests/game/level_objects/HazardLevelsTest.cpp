/*
 * Plays each hazard level twice, with a different drawn line each time. With the line of lose.json
 * the hazard must kill the character and report the matching reason; with that of shield.json the
 * character must live until the clock ends the level. Levels and lines are read from JSON files,
 * and the parameter pairs each level with its expected death.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/actors/ActorScene.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

// The small levels under tests/game/level_objects/levels and the scripts that play them in
// designers' mode: each hazard kills the character when left alone, and the roof of shield.json
// saves it.
const std::filesystem::path kFolder = "tests/game/level_objects/levels";

// The path starts from the source folder, so the working directory does not matter; a file that
// cannot be opened makes the parse throw.
nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(test::SourceDir() / kFolder / file);
  return nlohmann::json::parse(in);
}

// The world points of the script's drag.
std::vector<Vector2> LineOf(const std::string& script) {
  std::vector<Vector2> points;
  // The document is kept in a variable because the loop below refers into it. Points of several
  // drags would be joined into one line.
  nlohmann::json doc = ReadJson(script);
  for (const auto& action : doc["actions"]) {
    if (action["action"] != "drag") continue;
    for (const auto& p : action["points"]) points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

struct HazardLevel {
  const char* file;
  DieReason death;
};

// Makes the test framework show the file name for a parameter instead of its raw bytes.
void PrintTo(const HazardLevel& c, std::ostream* os) { *os << c.file; }

class HazardLevelsTest : public test::ActorScene, public ::testing::WithParamInterface<HazardLevel> {
 protected:
  void LoadLevel() { Level(ReadJson(GetParam().file)["children"].dump()); }
};

TEST_P(HazardLevelsTest, LeftAloneTheHazardKillsTheCharacter) {
  LoadLevel();
  DrawLine(LineOf("lose.json"));
  ASSERT_TRUE(StepUntil([&] { return game->State() == STATE::ENDGAME; }, 6.5f));
  EXPECT_TRUE(Character().IsDead());
  ASSERT_EQ(EventCount("Level_Die_1"), 1);
  // Reading the last event requires the death to be the latest thing reported.
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(GetParam().death));
  // Both outcomes end in ENDGAME, so this flag is what tells a loss from a win.
  EXPECT_FALSE(game->isFinishGame);
}

TEST_P(HazardLevelsTest, ARoofOverTheCharacterWins) {
  LoadLevel();
  DrawLine(LineOf("shield.json"));
  ASSERT_TRUE(StepUntil([&] { return game->State() == STATE::ENDGAME; }, 6.5f));
  EXPECT_TRUE(game->isFinishGame) << "won at the clock's end";
  EXPECT_FALSE(Character().IsDead());
  EXPECT_EQ(EventCount("Level_Die_1"), 0);
}

INSTANTIATE_TEST_SUITE_P(TestLevels, HazardLevelsTest,
                         ::testing::Values(HazardLevel{"bomb_level.json", DieReason::Bomb},
                                           HazardLevel{"laser_level.json", DieReason::Laser},
                                           HazardLevel{"conveyor_crate.json", DieReason::Stone}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so the name is cut at the first
                           // underscore: "bomb_level.json" becomes "bomb". The part before it must
                           // differ between levels.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('_'));
                         });

}  // namespace
}  // namespace ink
