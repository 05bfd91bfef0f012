/*
 * Checks the tracking consent listener and its two panels, first assembled by hand and then as the
 * game scene wires them. The listener's own entry points open nothing on this platform, so the
 * other tests open a panel directly through its SetUp(). The answer is logged when the app regains
 * focus, under an event name that carries the stored popup count.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AppTrackingListener.h"
#include "game/services/FireBaseManager.h"
#include "game/services/MasterControl.h"
#include "game/ui/IOSTrackingPanel.h"
#include "game/ui/IOSTrackingReminderPanel.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

// The consent listener with its two panels, hidden, as the game assembles them.
class TrackingConsentTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Focus is application-wide state, so it is reset before and after each test; AwayAndBack()
    // would otherwise leave its changes to the next one.
    Application::Reset();
    scene().CreateGameObject("FireBaseManager").AddComponent<FireBaseManager>();
    GameObject& root = scene().CreateGameObject("AppTrackingListener");
    listener = &root.AddComponent<AppTrackingListener>();
    listener->iosTrackingPanel = &Panel<IOSTrackingPanel>(root, "IOSTrackingPanel");
    listener->iosReminderPanel = &Panel<IOSTrackingReminderPanel>(root, "IOSTrackingReminderPanel");
  }
  void TearDown() override {
    GameFixture::TearDown();
    Application::Reset();
  }
  template <class T>
  T& Panel(GameObject& parent, const char* name) {
    GameObject& o = scene().CreateGameObject(name);
    o.transform().SetParent(&parent.transform());
    // Switched off before the component is added, so the panel starts hidden and stays so until
    // its SetUp() is called.
    o.SetActive(false);
    return o.AddComponent<T>();
  }
  // The player leaves the app and comes back.
  void AwayAndBack() {
    Application::SetFocused(false);
    Application::SetFocused(true);
  }
  bool Shown(const PanelAbstract* panel) { return panel->gameObject().activeSelf(); }

  AppTrackingListener* listener = nullptr;
  LogCapture log;
};

TEST_F(TrackingConsentTest, ThePromptIsDormantHere) {
  listener->ShowPopUp();
  listener->ShowAskPanel();
  Step();
  EXPECT_FALSE(Shown(listener->iosTrackingPanel.get()));
  EXPECT_FALSE(Shown(listener->iosReminderPanel.get()));
}

TEST_F(TrackingConsentTest, TheReminderCountsItselfAndLogsTheAnswerOnlyAfterTheSettings) {
  IOSTrackingReminderPanel& reminder = *listener->iosReminderPanel;
  reminder.SetUp();
  Step();
  // Opening the reminder raises the count from nothing to 1, which becomes the 001 in the event
  // name below.
  EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingListener::ATT_POPUP_COUNT_KEY), 1);
  EXPECT_EQ(IOSTrackingReminderPanel::Instance(), &reminder);
  AwayAndBack();
  // Leaving the app writes the False line and coming back the True line, so the panel does hear
  // both changes even though it takes no action yet.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ON FOCUS SETTINGS CHECK False"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ON FOCUS SETTINGS CHECK True"));
  StepSeconds(1.0f);
  EXPECT_TRUE(Shown(&reminder)) << "back without the settings: the reminder stays";

  // This call makes the difference: the same trip away and back now logs the answer and closes the
  // panel.
  reminder.OpenSettings();
  AwayAndBack();
  EXPECT_EQ(EventCount("ATAllow_001_Allow"), 1);
  // The answer is logged at once, but the panel is still there after 0.4 s and gone by 0.6 s, so
  // its closing animation ends in between.
  StepSeconds(0.4f);
  EXPECT_TRUE(Shown(&reminder)) << "it closes with its animation";
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown(&reminder));
}

TEST_F(TrackingConsentTest, TheExplanationLogsARefusalAfterThePrompt) {
  listener->isTest = true;  // reads as refused
  // With 2 stored beforehand the event is numbered 002, which shows that the number comes from the
  // saved count and not from this run.
  PlayerPrefs::SetInt(AppTrackingListener::ATT_POPUP_COUNT_KEY, 2);
  IOSTrackingPanel& panel = *listener->iosTrackingPanel;
  panel.SetUp();
  Step();
  // Stands for the prompt being put up; the focus change that follows is then taken as the
  // player's answer to it.
  panel.ShowDialog();
  AwayAndBack();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ON FOCUS CHECK True"));
  EXPECT_EQ(EventCount("ATAllow_002_NotAllow"), 1);
}

// The listener and its panels as the game scene builds them.
class GameSceneConsentTest : public test::ScreensFixture {};

TEST_F(GameSceneConsentTest, TheGameSceneWiresTheListenerToItsPanelsAndAHomeWithoutAnAdOpensNeither) {
  // Here the scene has already built the listener, so it is looked up and its panel references are
  // checked before they are used.
  AppTrackingListener* listener = AppTrackingListener::Instance();
  ASSERT_NE(listener, nullptr);
  ASSERT_TRUE(listener->iosTrackingPanel);
  ASSERT_TRUE(listener->iosReminderPanel);
  MasterControl::ShowInterstitialOrConsent();  // level 1: no interstitial, so the prompt is asked for
  // A second of frames gives a panel that opens with a delay time to show itself.
  StepSeconds(1.0f);
  EXPECT_FALSE(test::Shown(*listener->iosTrackingPanel));
  EXPECT_FALSE(test::Shown(*listener->iosReminderPanel));

  // Goes straight to the panel, past the listener that keeps the prompt dormant here, to show that
  // the scene's own panel works and counts.
  listener->iosReminderPanel->SetUp();
  Step();
  EXPECT_TRUE(test::Shown(*listener->iosReminderPanel)) << "a platform that asks can open it";
  EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingListener::ATT_POPUP_COUNT_KEY), 1);
}

}  // namespace
}  // namespace ink
