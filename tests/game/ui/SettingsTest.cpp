/*
 * Checks the settings screen on the full scene: the switch that hides the play interface, and the
 * rows that slide in. The switch is followed from the click to the saved value, to the button's
 * sprite and to the play screen that obeys it. The row test stops game time and steps real frames,
 * reopening the screen midway to see the slide begin again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RowSlide.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiSettings.h"
#include "game/ui/UiVersion.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class SettingsTest : public test::ScreensFixture {
 protected:
  UiSettings& settings() { return *hub().settingsUi; }
  // This switch shares the on and off sprites of the music switch, so the tests compare with
  // musicOn and musicOff.
  std::string ViewUiSprite() { return settings().viewUi->GetComponent<ui::Image>()->sprite(); }
};

TEST_F(SettingsTest, TheInterfaceSwitchIsSavedAndHidesThePlayScreen) {
  hub().OpenSettings();
  Step();
  EXPECT_EQ(Stack().back(), "UiSettings");
  EXPECT_EQ(ViewUiSprite(), settings().settingsComponent->musicOn);
  settings().ViewUiOnClicked();
  // The default is the opposite of the expected value, so a missing key fails here; the check at
  // the end of the test does the same with 0 and 1.
  EXPECT_EQ(PlayerPrefs::GetInt(UiSettings::UI_KEY, 1), 0);
  EXPECT_EQ(ViewUiSprite(), settings().settingsComponent->musicOff);
  settings().BackOnClicked();
  // Hidden first, so that showing it again makes the play screen apply the saved choice.
  hub().gameplayUi->gameObject().SetActive(false);
  Play(2);
  hub().ShowGameplay();
  // Enough frames for a fade-in to become visible if the play screen had started one.
  Step(30);
  EXPECT_EQ(hub().gameplayUi->canvasGroup->alpha(), 0.0f) << "the play screen is there but unseen";

  hub().OpenSettings();
  Step();
  EXPECT_EQ(ViewUiSprite(), settings().settingsComponent->musicOff) << "read back when shown";
  settings().ViewUiOnClicked();
  EXPECT_EQ(PlayerPrefs::GetInt(UiSettings::UI_KEY, 0), 1);
}

TEST_F(SettingsTest, RowsSlideInOnRealTimeAndStartOverWhenReopened) {
  Time::SetTimeScale(0.0f);
  hub().OpenSettings();
  Step(6);
  const auto& rows = settings().childs;
  ASSERT_GE(rows.size(), 4u);
  EXPECT_LT(rows[0]->anchoredPosition().x, RowSlide::kRowStartX) << "moving though the game is frozen";
  EXPECT_FALSE(Shown(*rows.back())) << "the last row waits its turn";
  // Switching the object off and on stands for closing and reopening the screen while its rows are
  // still moving.
  settings().gameObject().SetActive(false);
  settings().gameObject().SetActive(true);
  Step();
  // One frame after reopening, the first row may have covered less than a fifth of its way.
  EXPECT_GT(rows[0]->anchoredPosition().x, 0.8f * RowSlide::kRowStartX) << "back at the right edge";
  Step(static_cast<int>(1.5f / kFrame));
  // Compared exactly: a finished slide must rest on 0 and not merely near it.
  for (const auto& row : rows) EXPECT_EQ(row->anchoredPosition().x, 0.0f);
  ui::Text* version = settings().GetComponentInChildren<UiVersion>()->versionText.get();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "Version " + Application::version());
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace ink
