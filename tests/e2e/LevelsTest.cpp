#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

// A full level run through the executable: the launch, the real frame loop and the saved data on
// disk. Every kept line is played in process by the game tests (KeptLinesTest); these two stay here.
struct LevelCase {
  const char* script;
  int level;
  const char* halloweenFile;  // a HALLOWEEN level, played in designers' mode; null for NORMAL
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.script; }

const LevelCase kLevels[] = {
    {"level_1.json", 1, nullptr},
    {"halloween_1.json", 1, "assets/resources/LevelMode/Halloween/Level/LevelHLW 1.json"},
};

class LevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelsTest, TheKeptLineWinsTheLevel) {
  const LevelCase& c = GetParam();
  test::GameRun run;
  std::vector<std::string> options = {"--ads", "nofill"};
  if (c.halloweenFile) {
    options.insert(options.end(), {"--level", (test::SourceDir() / c.halloweenFile).string()});
  } else if (c.level > 1) {
    run.ReachLevel(c.level);  // a fresh install goes straight into level 1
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

}  // namespace
}  // namespace ink
