#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tools/leveltool/LevelSolver.h"
#include "tools/levelrun/LineTrial.h"
#include "tools/leveltool/TrialPool.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

LevelRun::Target Fixture(const char* name) {
  return {1, GameMode::NORMAL, test::SourceDir() / "tests/tools/levels" / name};
}

class LevelSolverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LevelRun::PrepareProcess(); }

  static LevelSolver::Result Solve(const LevelRun::Target& target, LevelSolver::Settings settings, int workers) {
    TrialPool pool(workers);
    return LevelSolver(pool, target, std::move(settings)).Solve();
  }
};

// The first few sensible lines are enough for the first level and for the busiest one, and the
// line found wins again when played from the script --write would keep.
TEST_F(LevelSolverTest, SolvesShippedLevelsWithinASmallBudget) {
  const std::vector<uint64_t> seeds = {1, 2};
  for (int level : {1, 10}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    LevelRun::Target target{level, GameMode::NORMAL, {}};
    LevelSolver::Result result = Solve(target, {.budget = 6, .seeds = seeds}, 3);
    ASSERT_TRUE(result.best) << result.won << " of " << result.tried << " won";
    EXPECT_EQ(result.tried, 6u);
    EXPECT_TRUE(result.best->verdict.wonAll);
    EXPECT_LE(result.best->verdict.ink, result.ink.total);
    EXPECT_GT(result.ink.twoStars, result.ink.threeStars);
    EXPECT_GT(result.ink.total, result.ink.twoStars);
    EXPECT_TRUE(result.cheapWins.empty());

    test::TempDir dir;
    std::string error;
    const auto file = dir.path() / "kept.json";
    ASSERT_TRUE(KeptScript::Write(file, {result.best->line.points, result.best->drawSpeed}, error)) << error;
    auto kept = KeptScript::Read(file, error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->points, result.best->line.points);
    Verdict again = LineTrial::Play(target, kept->points, seeds, kept->unitsPerSecond);
    EXPECT_TRUE(again.wonAll);
    EXPECT_FLOAT_EQ(again.ink, result.best->verdict.ink);
  }
}

TEST_F(LevelSolverTest, ALevelNoLineCanWinIsUnsolved) {
  LevelSolver::Result result = Solve(Fixture("spike_pit.json"), {.budget = 8, .seeds = {1}}, 3);
  EXPECT_FALSE(result.best);
  EXPECT_EQ(result.won, 0u);
  EXPECT_EQ(result.tried, 8u) << "every line is played, the search's too";
  EXPECT_EQ(result.difficulty(), 0.0);

  // A losing line stops at the first death, on the first seed.
  Verdict lost = LineTrial::Play(Fixture("spike_pit.json"), {{-2.0f, 2.0f}, {2.0f, 2.0f}}, {1, 2, 3});
  EXPECT_TRUE(lost.started);
  EXPECT_FALSE(lost.wonAll);
  EXPECT_EQ(lost.seedsWon, 0);
  EXPECT_LT(lost.survived, 1.0f);
}

// The search's lines are drawn from the seed and each round waits for all its verdicts, so the
// number of workers changes nothing.
TEST_F(LevelSolverTest, TheSameSeedGivesTheSameLineWhateverTheWorkers) {
  LevelSolver::Settings settings{.budget = 8, .sweep = 2, .seeds = {1}, .searchSeed = 7};
  LevelSolver::Result one = Solve({10, GameMode::NORMAL, {}}, settings, 1);
  LevelSolver::Result three = Solve({10, GameMode::NORMAL, {}}, settings, 3);
  EXPECT_EQ(one.tried, 8u);
  ASSERT_TRUE(one.best);
  ASSERT_TRUE(three.best);
  EXPECT_EQ(one.best->line.points, three.best->line.points);
  EXPECT_EQ(one.best->line.family, three.best->line.family);
  EXPECT_EQ(one.tried, three.tried);
  EXPECT_EQ(one.won, three.won);
}

// Through the tool: a level whose own ground shelters the character is won by a cheap line, and
// solve says which and fails; a level file that does not load fails with a message.
TEST(LeveltoolSolveTest, ReportsACheapLineThatWinsAndALevelThatDoesNotLoad) {
  test::TempDir dir;
  std::ofstream(dir.path() / "broken.json") << "{\"name\": \"broken\"";
  struct Case {
    std::string level;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {Fixture("sheltered.json").file.string(), {"a cheap line wins: no line", "| lines tried / won"}},
      {"broken.json", {"leveltool: broken.json does not load"}},
  };
  for (const Case& c : cases) {
    auto run = test::RunProcess(LEVELTOOL_EXE, {"solve", c.level, "--budget", "2", "--seeds", "1", "--workers", "2"},
                                dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const std::string& m : c.mentions) EXPECT_NE(run.output.find(m), std::string::npos) << m << "\n" << run.output;
  }
}

// One row per level with plain lines when the output is not a terminal, and code 1 when any
// level fails: here a level without a kept line that a cheap line wins.
TEST(LeveltoolVerifyTest, PrintsARowPerLevelAndFailsWhenOneFails) {
  struct Case {
    std::vector<std::string> levels;
    int exitCode;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {{"1"}, 0, {"Level/Level 1 ", "3/3", "1 level(s), 0 failing"}},
      {{"1", Fixture("sheltered.json").file.string()},
       1,
       {"no kept line", "a cheap line wins: no line", "FAILS", "2 level(s), 1 failing"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"verify", "--quick", "--workers", "2"};
    args.insert(args.end(), c.levels.begin(), c.levels.end());
    auto run = test::RunProcess(LEVELTOOL_EXE, args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const std::string& m : c.mentions) EXPECT_NE(run.output.find(m), std::string::npos) << m << "\n" << run.output;
    EXPECT_EQ(run.output.find('\r'), std::string::npos) << "no progress bar into a pipe";
  }
}

// The shipped data folder, by links, with only the first HALLOWEEN level: a chapter partly made
// whatever the designers have shipped since.
class PartChapterAssets {
 public:
  PartChapterAssets() {
    namespace fs = std::filesystem;
    const fs::path shipped = test::SourceDir() / "assets";
    const fs::path root = dir_.path() / "assets";
    auto linkAllBut = [](const fs::path& from, const fs::path& to, const char* skip) {
      fs::create_directories(to);
      for (const auto& e : fs::directory_iterator(from)) {
        if (e.path().filename() != skip) fs::create_symlink(e.path(), to / e.path().filename());
      }
    };
    linkAllBut(shipped, root, "resources");
    linkAllBut(shipped / "resources", root / "resources", "LevelMode");
    const fs::path halloween = root / "resources/LevelMode/Halloween";
    fs::create_directories(halloween / "Level");
    fs::create_symlink(shipped / "resources/LevelMode/Halloween/DrawData", halloween / "DrawData");
    fs::create_symlink(shipped / "resources/LevelMode/Halloween/Level/LevelHLW 1.json", halloween / "Level/LevelHLW 1.json");
    // The kept lines are read beside the data folder.
    fs::create_symlink(test::SourceDir() / "tests", dir_.path() / "tests");
    setenv("INK_ASSETS_DIR", root.c_str(), 1);
  }
  ~PartChapterAssets() { unsetenv("INK_ASSETS_DIR"); }

 private:
  test::TempDir dir_;
};

// The chapter's ten tiles, five to a row, the kept lines drawn over the levels that exist.
TEST(LeveltoolSheetTest, DrawsTheChapterWithItsKeptLines) {
  PartChapterAssets assets;
  test::TempDir dir;
  auto run = test::RunProcess(LEVELTOOL_EXE, {"sheet", "halloween", "1", "sheet.png"}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("LevelHLW 3: no such level"), std::string::npos) << run.output;
  std::string error;
  Image sheet = Image::Load(dir.path() / "sheet.png", error);
  ASSERT_FALSE(sheet.empty()) << error;
  EXPECT_GT(sheet.width(), sheet.height());
  // The first tile holds the magenta of its kept line; the last, a level that does not exist, none.
  auto magenta = [&sheet](int left, int right) {
    int count = 0;
    for (int y = 0; y < sheet.height(); ++y) {
      for (int x = left; x < right; ++x) {
        Color c = sheet.GetPixel(x, y);
        count += c.r > 0.6f && c.g < 0.3f && c.b > 0.35f ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(magenta(0, sheet.width() / 5), 50);
  EXPECT_EQ(magenta(sheet.width() * 4 / 5, sheet.width()), 0);
}

}  // namespace
}  // namespace ink
