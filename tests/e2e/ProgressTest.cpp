#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

using Panels = std::vector<std::string>;

TEST(ProgressTest, WinningLevelTenAndPressingNextOpensTheSecondChapter) {
  test::GameRun run;
  run.ReachLevel(10);
  run.SetPref("Condition_chef_0", 1);  // the skin of level 10 was announced already
  run.Play("scripts/win_level_10_next.json", {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.report()["warnings"].empty()) << run.report()["warnings"].dump();
  EXPECT_EQ(run.prefs()["LEVEL"], 11) << "the win counts";
  EXPECT_EQ(run.prefs()["LEVEL_STAR_10"], 3);
  EXPECT_TRUE(run.Logged("Level_1_011")) << "next asks for level 11";
  EXPECT_EQ(run.report()["panels"].back(), "UiGameplay");
  // Level 11 as first seen: its four crates hang in two columns beside the character.
  constexpr auto Near = test::GameRun::Near;
  Image level = run.Shot("level_11.png");
  Color sky = level.GetPixel(270, 500);  // open sky between the columns
  auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  for (auto [x, y] : {std::pair{190, 645}, std::pair{190, 585}, std::pair{370, 645}, std::pair{370, 585}}) {
    EXPECT_FALSE(Near(level.GetPixel(x, y), byte(sky.r), byte(sky.g), byte(sky.b))) << "a crate at " << x << ", " << y;
  }
}

// The night mode's last level, reached through home, its chapters and its levels, and won with its
// kept line: next opens the notice that every level is done instead of a level 51.
TEST(ProgressTest, WinningTheLastHalloweenLevelShowsThatEveryLevelIsDone) {
  std::ifstream kept(test::SourceDir() / "tests/e2e/levels/halloween_50.json");
  nlohmann::json keptScript = nlohmann::json::parse(kept, nullptr, false);
  ASSERT_FALSE(keptScript.is_discarded());
  nlohmann::json drag;
  for (const auto& action : keptScript["actions"]) {
    if (action["action"] == "drag") drag = action;
  }
  ASSERT_FALSE(drag.is_null()) << "the kept line of HALLOWEEN 50";
  nlohmann::json script = {{"actions",
                            {{{"action", "wait"}, {"seconds", 5}},
                             {{"action", "press"}, {"name", "HalloweenButton"}},
                             {{"action", "wait"}, {"seconds", 1}},
                             {{"action", "tap"}, {"at", {540, 1790}}},  // chapter 41-50, the last card
                             {{"action", "wait"}, {"seconds", 1}},
                             {{"action", "tap"}, {"at", {780, 1580}}},  // level 50, scrolled into view
                             {{"action", "wait"}, {"seconds", 3}},
                             drag,
                             {{"action", "wait"}, {"seconds", 10}},
                             {{"action", "press"}, {"name", "WinNextButton"}},
                             {{"action", "wait"}, {"seconds", 2}},
                             {{"action", "screenshot"}, {"file", "all_done.png"}},
                             {{"action", "quit"}}}}};
  test::GameRun run;
  run.ReachLevel(111);  // the night mode's last chapter opens after NORMAL level 110
  run.SetPrefs({{"pLevelMode_1", 50}, {"Show Halloween Popup", 1}, {"FirstClickHalloween", 1}});
  run.SetRemote(R"({"theme_halloween": 1})");
  std::ofstream(run.path() / "last_level.json") << script.dump();
  run.Run({"--autoplay", (run.path() / "last_level.json").string(), "--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_EQ(run.prefs()["LEVEL_STAR_1_50"], 3) << "HALLOWEEN 50 was the level won";
  EXPECT_EQ(run.prefs()["pLevelMode_1"], 51) << "past the last level";
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiGameplay", "UiWin", "UiMessage"}));
  Image done = run.Shot("all_done.png");
  EXPECT_TRUE(test::GameRun::Near(done.GetPixel(200, 580), 240, 138, 36)) << "the notice's OK button";
}

// What a saved store holds of the win of level 1 with three stars.
enum class Win { Whole, Absent, InParts, Unreadable };

Win ReadWin(const std::filesystem::path& dataDir, std::string& detail) {
  sqlite3* db = nullptr;
  auto file = dataDir / "prefs.db";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    detail = "cannot open";
    return Win::Unreadable;
  }
  std::string integrity;
  std::map<std::string, int> values;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN ('LEVEL', 'LEVEL_STAR_1', 'COIN')", -1,
                         &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int(statement, 1);
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close_v2(db);
  auto value = [&](const char* key) { return values.contains(key) ? std::optional<int>(values[key]) : std::nullopt; };
  detail = fmt::format("integrity {}, LEVEL {}, LEVEL_STAR_1 {}, COIN {}", integrity, value("LEVEL").value_or(-1),
                       value("LEVEL_STAR_1").value_or(-1), value("COIN").value_or(-1));
  if (integrity != "ok") return Win::Unreadable;
  if (value("LEVEL") == 2 && value("LEVEL_STAR_1") == 3 && value("COIN") == 30) return Win::Whole;
  if (value("LEVEL") == 1 && !value("LEVEL_STAR_1") && value("COIN") == 0) return Win::Absent;
  return Win::InParts;
}

// One run of the game that wins level 1 and is cut short: at each chosen moment after the clock's
// end it is frozen and its saved files copied (what a kill then would leave), and at the last one
// it is killed for real.
struct Victim {
  std::unique_ptr<test::ChildProcess> game;
  test::TempDir dir;
  std::vector<double> moments;  // seconds of game time after the clock's end, the last one the kill
  size_t next = 0;
  std::optional<std::chrono::steady_clock::time_point> levelLoaded, clockEnded;
  double wallPerGameSecond = 0.0;
  std::chrono::steady_clock::duration frozen{};
  bool done = false;
};

TEST(ProgressTest, AKillAtAnyMomentAroundTheSettlementLeavesTheWholeWinOrNoneOfIt) {
  using Clock = std::chrono::steady_clock;
  // Level 1 is won at the clock's end; the settlement follows 1.3 s of game time later. The
  // moments cover 0 to 2.1 s after the clock's end, each run a stretch of them.
  constexpr int kRuns = 6;
  constexpr int kMomentsPerRun = 6;
  constexpr double kSpan = 2.1;
  // Game time from the level's load (its analytics line) to the clock's end in the script.
  constexpr double kLoadToClockEnd = 7.6;
  std::vector<std::unique_ptr<Victim>> victims;
  std::string script = (test::SourceDir() / "tests/e2e/scripts/win_level_1_and_wait.json").string();
  for (int i = 0; i < kRuns; ++i) {
    auto v = std::make_unique<Victim>();
    for (int j = 0; j < kMomentsPerRun; ++j) v->moments.push_back(kSpan * (i * kMomentsPerRun + j + 1) / (kRuns * kMomentsPerRun));
    v->game = std::make_unique<test::ChildProcess>(
        INKGUARD_EXE,
        std::vector<std::string>{"--headless", "--ads", "nofill", "--data-dir", "data", "--autoplay", script},
        v->dir.path());
    victims.push_back(std::move(v));
  }
  std::map<Win, int> seen;
  int kills = 0, copies = 0;
  auto deadline = Clock::now() + std::chrono::seconds(90);
  auto check = [&](const std::filesystem::path& dataDir, const std::string& what) {
    std::string detail;
    Win win = ReadWin(dataDir, detail);
    ++seen[win];
    EXPECT_TRUE(win == Win::Whole || win == Win::Absent) << what << ": " << detail;
  };
  while (Clock::now() < deadline) {
    bool allDone = true;
    for (auto& v : victims) {
      if (v->done) continue;
      allDone = false;
      auto now = Clock::now();
      if (!v->levelLoaded && v->game->Printed("LOG Level_1_001")) v->levelLoaded = now;
      if (!v->clockEnded && v->game->Printed("WIn Game")) {
        v->clockEnded = now;
        v->wallPerGameSecond =
            std::chrono::duration<double>(now - v->levelLoaded.value_or(now)).count() / kLoadToClockEnd;
      }
      if (!v->clockEnded) continue;
      double moment = v->moments[v->next];
      auto at = *v->clockEnded + v->frozen +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moment * v->wallPerGameSecond));
      if (now < at) continue;
      std::string what = fmt::format("{:.2f} s after the clock's end", moment);
      if (v->next + 1 == v->moments.size()) {
        ASSERT_TRUE(v->game->Signal(SIGKILL)) << what << ": the game had already ended";
        v->game->Wait();
        ++kills;
        check(v->dir.path() / "data", "killed " + what);
        v->done = true;
        continue;
      }
      auto frozenAt = Clock::now();
      ASSERT_TRUE(v->game->Freeze()) << what << ": the game had already ended";
      auto copy = v->dir.path() / fmt::format("copy{}", v->next);
      std::filesystem::create_directories(copy);
      for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        std::error_code ec;
        std::filesystem::copy_file(v->dir.path() / "data" / name, copy / name, ec);
      }
      v->game->Thaw();
      v->frozen += Clock::now() - frozenAt;
      ++copies;
      check(copy, "frozen " + what);
      ++v->next;
    }
    if (allDone) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (auto& v : victims) EXPECT_TRUE(v->done) << "a run never reached its last moment:\n" << v->game->output();
  std::cout << fmt::format("kills {}, frozen copies {}: whole wins {}, wins absent {}, wins in parts {}, unreadable {}\n",
                           kills, copies, seen[Win::Whole], seen[Win::Absent], seen[Win::InParts], seen[Win::Unreadable]);
  EXPECT_EQ(seen[Win::InParts], 0);
  EXPECT_EQ(seen[Win::Unreadable], 0);
  EXPECT_GT(seen[Win::Whole], 0) << "some moments come after the win was saved";
}

}  // namespace
}  // namespace ink
