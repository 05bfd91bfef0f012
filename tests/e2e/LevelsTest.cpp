#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

// A shipped level and the script that draws the line kept as its solution.
struct LevelCase {
  const char* script;
  int level;
  const char* halloweenFile;  // a HALLOWEEN level, played in designers' mode; null for NORMAL
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.script; }

const LevelCase kLevels[] = {
    {"level_1.json", 1, nullptr},  {"level_2.json", 2, nullptr}, {"level_3.json", 3, nullptr},
    {"level_4.json", 4, nullptr},  {"level_5.json", 5, nullptr}, {"level_6.json", 6, nullptr},
    {"level_7.json", 7, nullptr},  {"level_8.json", 8, nullptr}, {"level_9.json", 9, nullptr},
    {"level_10.json", 10, nullptr},
    {"halloween_1.json", 1, "assets/resources/LevelMode/Halloween/Level/LevelHLW 1.json"},
    {"halloween_2.json", 2, "assets/resources/LevelMode/Halloween/Level/LevelHLW 2.json"},
};

class LevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelsTest, TheKeptLineWinsTheLevel) {
  const LevelCase& c = GetParam();
  test::GameRun run;
  std::vector<std::string> options = {"--ads", "nofill"};
  if (c.halloweenFile) {
    options.insert(options.end(), {"--level", (test::SourceDir() / c.halloweenFile).string()});
  } else {
    run.ReachLevel(c.level);
  }
  run.Play(std::string("levels/") + c.script, options);
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.report()["warnings"].empty()) << run.report()["warnings"].dump();
  EXPECT_FALSE(run.Logged("Level_Die_1")) << "nobody died";
  // Designers' mode plays the file as level 1 of the normal mode, and does not advance.
  int saved = c.halloweenFile ? 1 : c.level;
  EXPECT_GE(run.prefs().value(fmt::format("LEVEL_STAR_{}", saved), 0), 1) << "the stars of the won level are saved";
  EXPECT_EQ(run.prefs()["LEVEL"], c.halloweenFile ? 1 : c.level + 1);
  EXPECT_EQ(run.report()["panels"].back(), "UiWin");
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           return name.substr(0, name.find('.'));
                         });

// Level 1 played by a line that does not keep the bees off: drawn away from the character, or a
// straight stick that falls onto it and leaves a bee's way in under either end.
class LevelsLossTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelsLossTest, TheBeesStingTheCharacter) {
  test::GameRun run;
  run.Play(std::string("levels/") + GetParam(), {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  const nlohmann::json* death = run.Event("Level_Die_1");
  ASSERT_NE(death, nullptr) << run.report()["events"].dump();
  EXPECT_EQ((*death)["params"]["pDIE"], 1) << "stung by a bee";
  EXPECT_EQ(run.prefs()["LEVEL"], 1);
  EXPECT_EQ(run.report()["panels"].back(), "UiLose");
}

INSTANTIATE_TEST_SUITE_P(Level1, LevelsLossTest, ::testing::Values("no_line.json", "flat_stick.json"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace ink
