#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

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

std::vector<std::string> Common(const test::TempDir& dir) {
  return {"--headless", "--ads", "nofill", "--data-dir", (dir.path() / "data").string()};
}

// A player who has reached `level`: a fresh install, then the level saved as reached.
void ReachLevel(const test::TempDir& dir, int level) {
  auto args = Common(dir);
  args.insert(args.end(), {"--frames", "2"});
  auto install = test::RunProcess(INKGUARD_EXE, args, dir.path());
  ASSERT_EQ(install.exitCode, 0) << install.output;
  PlayerPrefs::Open(dir.path() / "data");
  PlayerPrefs::SetInt("LEVEL", level);
  PlayerPrefs::Close();
}

nlohmann::json Play(const test::TempDir& dir, const std::string& script, std::vector<std::string> extra = {}) {
  auto args = Common(dir);
  auto path = test::SourceDir() / "tests" / "e2e" / "levels" / script;
  args.insert(args.end(), {"--autoplay", path.string(), "--report", "r.json"});
  args.insert(args.end(), extra.begin(), extra.end());
  auto run = test::RunProcess(INKGUARD_EXE, args, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dir.path() / "r.json");
  return nlohmann::json::parse(in, nullptr, false);
}

bool Logged(const nlohmann::json& report, const std::string& name) {
  const auto& events = report["events"];
  return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e["name"] == name; });
}

class LevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelsTest, TheKeptLineWinsTheLevel) {
  const LevelCase& c = GetParam();
  test::TempDir dir;
  std::vector<std::string> extra;
  if (c.halloweenFile) {
    extra = {"--level", (test::SourceDir() / c.halloweenFile).string()};
  } else {
    ReachLevel(dir, c.level);
  }
  nlohmann::json report = Play(dir, c.script, extra);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
  EXPECT_TRUE(report["warnings"].empty()) << report["warnings"].dump();
  EXPECT_FALSE(Logged(report, "Level_Die_1")) << "nobody died";
  const auto& prefs = report["prefs"];
  // Designers' mode plays the file as level 1 of the normal mode, and does not advance.
  int saved = c.halloweenFile ? 1 : c.level;
  EXPECT_GE(prefs.value(fmt::format("LEVEL_STAR_{}", saved), 0), 1) << "the stars of the won level are saved";
  EXPECT_EQ(prefs["LEVEL"], c.halloweenFile ? 1 : c.level + 1);
  EXPECT_EQ(report["panels"].back(), "UiWin");
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           return name.substr(0, name.find('.'));
                         });

TEST(LevelsLossTest, ALineThatShieldsNobodyLosesToTheBees) {
  test::TempDir dir;
  nlohmann::json report = Play(dir, "no_line.json");
  ASSERT_FALSE(report.is_discarded());
  const auto& events = report["events"];
  auto death = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "Level_Die_1"; });
  ASSERT_NE(death, events.end()) << events.dump();
  EXPECT_EQ((*death)["params"]["pDIE"], 1) << "stung by a bee";
  EXPECT_EQ(report["prefs"]["LEVEL"], 1);
  EXPECT_EQ(report["panels"].back(), "UiLose");
}

}  // namespace
}  // namespace ink
