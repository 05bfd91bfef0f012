#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Process.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

// The bees' flight is random: a kept line must hold on every seed.
constexpr uint64_t kSeeds[] = {1, 2, 3};

// Each chapter's levels play one after another in this one process (a process per level would
// spend most of its time starting up), so a failure names the level and the seed.
class KeptLinesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LevelRun::PrepareProcess(); }
};

KeptScript::Line ReadKeptLine(const std::string& script) {
  std::string error;
  auto line = KeptScript::Read(test::SourceDir() / "tests/e2e/levels" / script, error);
  EXPECT_TRUE(line) << error;
  return line.value_or(KeptScript::Line{});
}

// A shipped level and the script that draws the line kept as its solution.
struct LevelCase {
  std::string script;
  int level;
  const char* halloweenFile;  // a HALLOWEEN level, played in designers' mode; null for NORMAL
};

void ExpectKeptLinesWin(const std::vector<LevelCase>& levels) {
  for (const LevelCase& c : levels) {
    KeptScript::Line line = ReadKeptLine(c.script);
    ASSERT_GE(line.points.size(), 2u) << c.script << " draws a line";
    LevelRun::Target target{c.level, GameMode::NORMAL, {}};
    // Designers' mode plays the file as level 1 of the normal mode, and does not advance.
    if (c.halloweenFile) target = {1, GameMode::NORMAL, test::SourceDir() / c.halloweenFile};
    int saved = target.level;
    for (uint64_t seed : kSeeds) {
      SCOPED_TRACE(fmt::format("{}, seed {}", c.script, seed));
      LogCapture log;
      LevelRun run(target, seed, false);
      ASSERT_TRUE(run.loaded());
      run.DrawLine(line.points, line.unitsPerSecond);
      LevelRun::Outcome outcome = run.Finish();
      EXPECT_TRUE(outcome.won) << outcome.summary();
      EXPECT_GE(outcome.stars, 1);
      EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << fmt::format("{}", fmt::join(log.texts(LogLevel::Error), "\n"));
      EXPECT_TRUE(log.texts(LogLevel::Warning).empty())
          << fmt::format("{}", fmt::join(log.texts(LogLevel::Warning), "\n"));
      EXPECT_GE(PlayerPrefs::GetInt(fmt::format("LEVEL_STAR_{}", saved)), 1) << "the stars of the won level are saved";
      EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), c.halloweenFile ? 1 : c.level + 1);
    }
  }
}

TEST_F(KeptLinesTest, NormalChapter1WinsOnEverySeed) {
  std::vector<LevelCase> levels;
  for (int n = 1; n <= 10; ++n) levels.push_back({fmt::format("level_{}.json", n), n, nullptr});
  ExpectKeptLinesWin(levels);
}

TEST_F(KeptLinesTest, HalloweenChapter1WinsOnEverySeed) {
  ExpectKeptLinesWin({
      {"halloween_1.json", 1, "assets/resources/LevelMode/Halloween/Level/LevelHLW 1.json"},
      {"halloween_2.json", 2, "assets/resources/LevelMode/Halloween/Level/LevelHLW 2.json"},
  });
}

// Level 1 played by lines that do not keep the bees off: drawn away from the character, or a
// straight stick that falls onto it and leaves a bee's way in under either end.
TEST_F(KeptLinesTest, LosingLinesLetTheBeesStingOnLevel1) {
  for (const char* script : {"no_line.json", "flat_stick.json"}) {
    KeptScript::Line line = ReadKeptLine(script);
    ASSERT_GE(line.points.size(), 2u);
    for (uint64_t seed : kSeeds) {
      SCOPED_TRACE(fmt::format("{}, seed {}", script, seed));
      LevelRun run({1, GameMode::NORMAL, {}}, seed, false);
      run.DrawLine(line.points, line.unitsPerSecond);
      LevelRun::Outcome outcome = run.Finish();
      EXPECT_TRUE(outcome.started);
      EXPECT_FALSE(outcome.won) << outcome.summary();
      EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
    }
  }
}

}  // namespace
}  // namespace ink
