#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelRun.h"
#include "tools/levelrun/LineFamilies.h"
#include "tools/levelrun/LineTrial.h"

namespace ink {
namespace {

// The bees' flight is random: a kept line must hold on every seed. A cheap line fails the level
// only when it wins on all of them, as in `leveltool verify`, so it usually costs one play.
// On fewer seeds a cheap line that loses only later would count as a win (level 16's stick in the
// pit wins on seeds 1 and 2).
constexpr uint64_t kSeeds[] = {1, 2, 3};

// The levels of one chapter of one mode that have a file. Its levels play one after another in
// one process (a process per level would spend most of its time starting up); the chapters are
// separate test cases, so the suite runs them side by side.
struct Chapter {
  GameMode mode = GameMode::NORMAL;
  int number = 1;
  std::vector<LevelRun::Target> levels;
};

std::string ChapterName(const Chapter& c) {
  return fmt::format("{}Chapter{}", c.mode == GameMode::NORMAL ? "Normal" : "Halloween", c.number);
}

void PrintTo(const Chapter& c, std::ostream* os) { *os << ChapterName(c); }

std::vector<Chapter> ShippedChapters() {
  std::vector<Chapter> chapters;
  for (const LevelRun::Target& level : LevelRun::Shipped()) {
    int number = (level.level - 1) / GameConfig::LevelPerChapter + 1;
    if (chapters.empty() || chapters.back().mode != level.mode || chapters.back().number != number) {
      chapters.push_back({level.mode, number, {}});
    }
    chapters.back().levels.push_back(level);
  }
  return chapters;
}

std::string LineText(const std::vector<Vector2>& points) {
  std::vector<std::string> pairs;
  for (Vector2 p : points) pairs.push_back(fmt::format("{:.2f},{:.2f}", p.x, p.y));
  return fmt::format("{}", fmt::join(pairs, " "));
}

class KeptLinesTest : public ::testing::TestWithParam<Chapter> {
 protected:
  static void SetUpTestSuite() { LevelRun::PrepareProcess(); }
};

// The kept line wins on every seed, cleanly, and the win is saved and moves the player on.
void ExpectKeptLineWins(const LevelRun::Target& target, const KeptScript::Line& line) {
  ASSERT_GE(line.points.size(), 2u) << "the kept line draws a line";
  for (uint64_t seed : kSeeds) {
    SCOPED_TRACE(fmt::format("the kept line, seed {}", seed));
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
    EXPECT_GE(SLSystem::GetStarInLevel(target.level, target.mode), 1) << "the stars of the won level are saved";
    EXPECT_EQ(SLSystem::GetLevelCurrentMode(target.mode), target.level + 1) << "the next level opens";
  }
}

// No line, a flat stick over each character, a short wall beside each and a dot must not win (one
// the level does not let the player draw, across a block, wins nothing either).
void ExpectCheapLinesLose(const LevelRun::Target& target) {
  std::vector<Candidate> cheap;
  {
    LevelRun run(target, kSeeds[0], false);
    ASSERT_TRUE(run.loaded());
    cheap = LineFamilies(run.layout(), [&run](Vector2 at) { return run.GroundBelow(at); }).Cheap();
  }
  for (const Candidate& c : cheap) {
    KeptScript::Line drawn = KeptScript::Canonical(c.points, LineTrial::kDrawSpeed);
    Verdict verdict = LineTrial::Play(target, drawn.points, {std::begin(kSeeds), std::end(kSeeds)}, drawn.unitsPerSecond);
    EXPECT_FALSE(verdict.wonAll) << "a cheap line wins: " << c.family << ": \"" << LineText(drawn.points) << "\"";
  }
}

TEST_P(KeptLinesTest, KeptLinesWinOnEverySeedAndCheapLinesLose) {
  for (const LevelRun::Target& target : GetParam().levels) {
    SCOPED_TRACE(target.name());
    std::string error;
    std::optional<KeptScript::Line> kept = KeptScript::Read(KeptScript::For(target), error);
    if (!kept) {
      ADD_FAILURE() << target.name() << " has no kept line: " << error
                    << " (`leveltool solve` with --write keeps one)";
    } else {
      ExpectKeptLineWins(target, *kept);
    }
    ExpectCheapLinesLose(target);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, KeptLinesTest, ::testing::ValuesIn(ShippedChapters()),
                         [](const auto& info) { return ChapterName(info.param); });

}  // namespace
}  // namespace ink
