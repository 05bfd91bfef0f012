#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

nlohmann::json Report(const test::TempDir& dir) {
  std::ifstream in(dir.path() / "r.json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(GameStartTest, AFreshInstallLoadsLevelOneThroughTheLoadingScene) {
  test::TempDir dir;
  auto run = test::RunProcess(INKGUARD_EXE, {"--headless", "--frames", "600", "--data-dir", (dir.path() / "data").string(),
                                             "--report", "r.json"},
                              dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json report = Report(dir);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
  const auto& prefs = report["prefs"];
  EXPECT_EQ(prefs["BRAMBLETON"], 1);
  EXPECT_EQ(prefs["LEVEL"], 1);
  EXPECT_EQ(prefs["COIN"], 0);
  EXPECT_EQ(prefs["SKIN CURRENT "], "skin_1");
  EXPECT_EQ(prefs["SKIN UNLOCK skin_1"], 1);
  EXPECT_EQ(prefs["pLevelMode_1"], 1);
  for (const char* key : {"SOUND", "MUSIC", "VIBRATION"}) EXPECT_EQ(prefs[key], 1) << key;
  EXPECT_TRUE(prefs.contains("FIRSTDAY"));
  EXPECT_EQ(report["panels"], nlohmann::json::array({"UiStart", "UiGameplay"}));
  bool loadedLevelOne = false;
  for (const auto& e : report["events"]) loadedLevelOne = loadedLevelOne || e["name"] == "Level_1_001";
  EXPECT_TRUE(loadedLevelOne);
}

TEST(GameStartTest, DesignersModePlaysALevelFileAndABrokenOneIsRefusedWithOneLine) {
  test::TempDir dir;
  std::ofstream(dir.path() / "bad.json") << R"({"name": "Bad", "components": [{"type": "LevelManager", "maxLength": "far"}]})";
  auto run = test::RunProcess(INKGUARD_EXE, {"--headless", "--frames", "400", "--level", "bad.json", "--data-dir",
                                             (dir.path() / "data").string(), "--report", "r.json"},
                              dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json report = Report(dir);
  ASSERT_GE(report["errors"].size(), 1u);
  EXPECT_NE(report["errors"][0].get<std::string>().find("bad.json: object 'Bad', component LevelManager, field maxLength"),
            std::string::npos)
      << report["errors"].dump();
}

}  // namespace
}  // namespace ink
