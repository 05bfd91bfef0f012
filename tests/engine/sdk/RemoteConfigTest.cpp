/*
 * Feeds remote config from two JSON files in a temporary folder and checks which values come out.
 * The shipped defaults lie under assets and the overrides under data, both with the same file
 * name; a fetch reads them on the worker, lays the override over the defaults and makes the result
 * active after a set time. Start must come before the files are written, because it creates the
 * folders. Broken input is reported through the log, which the tests capture.
 */
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "tests/engine/sdk/SdkFixture.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

class RemoteConfigTest : public test::SdkFixture {
 protected:
  void WriteDefaults(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // fetch can start. In a missing folder it would write nothing and raise no error.
    std::ofstream(dir.path() / "assets" / "config" / RemoteConfig::kFileName) << text;
  }
  void WriteOverride(const std::string& text) { std::ofstream(dir.path() / "data" / RemoteConfig::kFileName) << text; }
  // Fetches and runs frames until the values are active.
  std::shared_ptr<SdkTask<bool>> Fetch() {
    auto task = sdk().remoteConfig().FetchAndActivate();
    Seconds(sdk_tuning::kRemoteFetchSeconds);
    return task;
  }
};

TEST_F(RemoteConfigTest, ValuesComeFromTheWorkerWithTheDataFolderOverridingTheDefaults) {
  Start();
  WriteDefaults(R"({"AdSetting_level": "2,15,35,60,100", "level_show_rate": 5, "openAd": 1, "theme_halloween": 0})");
  WriteOverride(R"({"level_show_rate": 7, "theme_halloween": 1})");
  RemoteConfig& remote = sdk().remoteConfig();
  std::thread::id continuedOn;
  auto task = remote.FetchAndActivate();
  // Both calls return the same shared task, so a caller that asks twice does not start a second
  // read.
  EXPECT_EQ(remote.FetchAndActivate(), task) << "a second ask joins the running fetch";
  task->OnDone([&](const SdkTask<bool>&) { continuedOn = std::this_thread::get_id(); });
  // Sixty frames of 1/60 s make the one second a fetch takes: 59 leave it running and the next
  // completes it.
  Frames(59);
  EXPECT_FALSE(remote.Has("openAd")) << "nothing is active before the fetch completes";
  Frames(1);
  EXPECT_TRUE(task->succeeded());
  EXPECT_EQ(remote.GetInt("level_show_rate"), 7);
  EXPECT_EQ(remote.GetInt("theme_halloween"), 1);
  EXPECT_EQ(remote.GetString("AdSetting_level"), "2,15,35,60,100");
  EXPECT_EQ(remote.GetBool("openAd"), true);
  EXPECT_FALSE(remote.Has("AdSetting_play"));
  // Completion happens on the worker, while the continuation waits for the main thread; this frame
  // gives it a turn.
  Frames(1);
  EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

TEST_F(RemoteConfigTest, TypedReadsConvertOnlyWhereTheMeaningIsPlain) {
  Start();
  WriteDefaults(R"({"int": 5, "text_int": "12", "whole_float": 3.0, "half": 2.5, "text_half": "2.5",
                    "word": "five", "huge": 10000000000, "yes": true, "one": 1, "two": 2, "text_true": "true"})");
  Fetch();
  RemoteConfig& r = sdk().remoteConfig();
  EXPECT_EQ(r.GetInt("int"), 5);
  EXPECT_EQ(r.GetInt("text_int"), 12);
  EXPECT_EQ(r.GetInt("whole_float"), 3);
  // Each of these fails for its own reason: a fraction, a text with a fraction, a word,
  // 10000000000 being above the 32-bit limit of 2147483647, a true/false value, and a key that is
  // not there.
  for (const char* key : {"half", "text_half", "word", "huge", "yes", "absent"}) {
    EXPECT_EQ(r.GetInt(key), std::nullopt) << key;
  }
  EXPECT_EQ(r.GetString("int"), "5");
  EXPECT_EQ(r.GetString("yes"), "true");
  EXPECT_EQ(r.GetBool("yes"), true);
  EXPECT_EQ(r.GetBool("one"), true);
  EXPECT_EQ(r.GetBool("text_true"), true);
  // As numbers go, 1 reads as true but 2 has no plain meaning, so the caller gets no value rather
  // than a guess.
  EXPECT_EQ(r.GetBool("two"), std::nullopt);
  EXPECT_EQ(r.GetBool("word"), std::nullopt);
}

TEST_F(RemoteConfigTest, UnreadableFilesAreReportedAndTheFetchFailsOnlyWithNothingToRead) {
  Start();
  WriteDefaults(R"({"level_show_rate": 5, "nested": {"a": 1}})");
  // The override breaks off in the middle of a value. It is left out whole and the default of 5
  // shows through.
  WriteOverride(R"({"level_show_rate": )");
  LogCapture log;
  EXPECT_TRUE(Fetch()->succeeded());
  EXPECT_EQ(sdk().remoteConfig().GetInt("level_show_rate"), 5);
  EXPECT_FALSE(sdk().remoteConfig().Has("nested"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not valid JSON"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'nested' is not a text, number or true/false"));

  // With the defaults gone as well as the override there is nothing to read, which is the case
  // that fails a fetch.
  std::filesystem::remove(dir.path() / "assets" / "config" / RemoteConfig::kFileName);
  std::filesystem::remove(dir.path() / "data" / RemoteConfig::kFileName);
  auto task = Fetch();
  EXPECT_TRUE(task->isDone());
  EXPECT_EQ(task->error(), "NO_REMOTE_CONFIG");
  EXPECT_EQ(sdk().remoteConfig().GetInt("level_show_rate"), 5) << "a failed fetch keeps the active values";
}

TEST_F(RemoteConfigTest, AnOverrideNestedTooDeepIsIgnoredWholeWithOneWarning) {
  Start();
  WriteDefaults(R"({"level_show_rate": 5})");
  // The brackets balance, so this is valid JSON and only its depth can be the objection. The 7
  // stands before the deep part, yet it must not be applied.
  WriteOverride(R"({"level_show_rate": 7, "deep": )" + std::string(40000, '[') + std::string(40000, ']') + "}");
  LogCapture log;
  EXPECT_TRUE(Fetch()->succeeded());
  EXPECT_EQ(sdk().remoteConfig().GetInt("level_show_rate"), 5) << "the shipped value stays";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "nests deeper than"));
}

TEST_F(RemoteConfigTest, TheShippedDefaultsHoldTheGamesKeys) {
  Start();
  // Start has made the target folder, which copy_file does not do itself.
  std::filesystem::copy_file(test::SourceDir() / "assets" / "config" / RemoteConfig::kFileName,
                             dir.path() / "assets" / "config" / RemoteConfig::kFileName);
  LogCapture log;
  Fetch();
  RemoteConfig& r = sdk().remoteConfig();
  // No warning means that the shipped file parsed and that its values are of types the config
  // accepts.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(r.GetString("AdSetting_level"), "2,15,35,60,100");
  EXPECT_EQ(r.GetString("AdSetting_play"), "2,2,2,2,2");
  EXPECT_EQ(r.GetString("AdSetting_time_normal"), "120,55,50,48,45");
  EXPECT_EQ(r.GetInt("AdSetting_time_reward"), 15);
  EXPECT_EQ(r.GetInt("level_show_rate"), 5);
  EXPECT_EQ(r.GetInt("openAd"), 1);
  EXPECT_EQ(r.GetInt("theme_halloween"), 0);
  for (const char* key : {"AdSetting_play_gateplay", "AdSetting_time_gateplay", "NewGame", "InterShop", "InterHome",
                          "InterSetting", "CHECKINTERNET", "CHECKINTERNET_LV"}) {
    EXPECT_TRUE(r.Has(key)) << key;
  }
}

}  // namespace
}  // namespace ink
