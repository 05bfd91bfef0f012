#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Process.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

// The line of an autoplay script in tests/e2e/levels: its world-space drag and how fast it is drawn,
// so the game in process sees the same stroke as the executable does.
struct KeptLine {
  std::vector<Vector2> points;
  float unitsPerSecond = 12.0f;
};

KeptLine ReadKeptLine(const std::string& script) {
  std::ifstream in(test::SourceDir() / "tests/e2e/levels" / script);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  KeptLine line;
  if (doc.is_discarded()) return line;
  for (const auto& action : doc["actions"]) {
    if (action.value("action", "") != "drag" || action.value("space", "") != "world") continue;
    float length = 0.0f;
    for (const auto& p : action["points"]) {
      Vector2 at{p[0].get<float>(), p[1].get<float>()};
      if (!line.points.empty()) length += Vector2::Distance(line.points.back(), at);
      line.points.push_back(at);
    }
    float seconds = action.value("seconds", 0.0f);
    if (seconds > 0.0f && length > 0.0f) line.unitsPerSecond = length / seconds;
    break;
  }
  return line;
}

// The bees' flight is random: a kept line must hold on every seed.
constexpr uint64_t kSeeds[] = {1, 2, 3};

class KeptLinesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LevelRun::PrepareProcess(); }
};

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

class KeptLineWinsTest : public KeptLinesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(KeptLineWinsTest, OnEverySeed) {
  const LevelCase& c = GetParam();
  KeptLine line = ReadKeptLine(c.script);
  ASSERT_GE(line.points.size(), 2u) << "the script draws a line";
  LevelRun::Target target{c.level, GameMode::NORMAL, {}};
  // Designers' mode plays the file as level 1 of the normal mode, and does not advance.
  if (c.halloweenFile) target = {1, GameMode::NORMAL, test::SourceDir() / c.halloweenFile};
  int saved = target.level;
  for (uint64_t seed : kSeeds) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    LogCapture log;
    LevelRun run(target, seed, false);
    ASSERT_TRUE(run.loaded());
    run.DrawLine(line.points, line.unitsPerSecond);
    LevelRun::Outcome outcome = run.Finish();
    EXPECT_TRUE(outcome.won) << outcome.summary();
    EXPECT_GE(outcome.stars, 1);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << fmt::format("{}", fmt::join(log.texts(LogLevel::Error), "\n"));
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty()) << fmt::format("{}", fmt::join(log.texts(LogLevel::Warning), "\n"));
    EXPECT_GE(PlayerPrefs::GetInt(fmt::format("LEVEL_STAR_{}", saved)), 1) << "the stars of the won level are saved";
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), c.halloweenFile ? 1 : c.level + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, KeptLineWinsTest, ::testing::ValuesIn(kLevels), [](const auto& info) {
  std::string name = info.param.script;
  return name.substr(0, name.find('.'));
});

// Level 1 played by a line that does not keep the bees off: drawn away from the character, or a
// straight stick that falls onto it and leaves a bee's way in under either end.
class LosingLineTest : public KeptLinesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LosingLineTest, TheBeesStingTheCharacter) {
  KeptLine line = ReadKeptLine(GetParam());
  ASSERT_GE(line.points.size(), 2u);
  for (uint64_t seed : kSeeds) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    LevelRun run({1, GameMode::NORMAL, {}}, seed, false);
    run.DrawLine(line.points, line.unitsPerSecond);
    LevelRun::Outcome outcome = run.Finish();
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.won) << outcome.summary();
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Level1, LosingLineTest, ::testing::Values("no_line.json", "flat_stick.json"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace ink
