/*
 * Checks the analytics and remote settings component against the simulated SDK. Events are read
 * back from the SDK's analytics record, while remote values are followed from a JSON file through
 * the fetch into PlayerPrefs, and for the theme into the component on the same object.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/services/FireBaseManager.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class FireBaseManagerTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameObject& o = scene().CreateGameObject("Services");
    theme = &o.AddComponent<ThemeHandleEventManager>();
    firebase = &o.AddComponent<FireBaseManager>();
  }
  ThemeHandleEventManager* theme = nullptr;
  FireBaseManager* firebase = nullptr;
};

TEST_F(FireBaseManagerTest, EventsReachTheAnalyticsInOrderWithTheirParameters) {
  firebase->LogEvent("Level_1_007");
  firebase->LogEvent("Level_Die_1", {{"pLEVEL", 7}, {"pDIE", 1}});
  auto events = sdk().analytics().events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "Level_1_007");
  EXPECT_EQ(events[1]["params"]["pDIE"], 1);
  // Level numbers are padded to three digits, which is where the 007 in the event name above comes
  // from; longer padding is not needed for 123.
  EXPECT_EQ(FireBaseManager::GetLevel(7), "007");
  EXPECT_EQ(FireBaseManager::GetLevel(123), "123");
}

TEST_F(FireBaseManagerTest, RemoteValuesThatPassTheirChecksAreSavedAndOthersIgnored) {
  std::ofstream(dataDir() / "remote_config.json") << R"({"AdSetting_level": "3,10,20,30", "AdSetting_play": "4,4",
      "level_show_rate": "seven", "theme_halloween": 1, "AdSetting_time_reward": 20})";
  // The file is written before this restart, so the configuration loaded from dataDir() can take
  // it in.
  RestartSdk(AdsConfig::Load(AssetPaths::root(), dataDir(), AdsMode::Fill));
  LogCapture log;
  StepSeconds(1.5f);  // the fetch takes a second
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_level"), "3,10,20,30");
  EXPECT_FALSE(PlayerPrefs::HasKey("AdSetting_play")) << "a list of two is refused";
  EXPECT_FALSE(PlayerPrefs::HasKey("level_show_rate")) << "not a whole number";
  EXPECT_EQ(PlayerPrefs::GetInt("AdSetting_time_reward"), 20);
  // The remote file does not mention this key, so what gets saved is the default, not an empty
  // value.
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_time_normal"), "120,55,50,48,45") << "the shipped value";
  EXPECT_EQ(theme->themeType, ThemeType::HALLOWEEN);
  // One warning for each refused value: the list of two and the word where a number belongs.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace ink
