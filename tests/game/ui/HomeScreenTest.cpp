/*
 * Checks what the home screen shows and where its buttons lead, with the whole game scene running.
 * Three fixtures cover three ways of opening: on the play screen, as a first launch and as a later
 * launch. The tests write saved progress first, then go home or press a button, step frames so
 * that loads and tweens can run, and read the popup stack, the current level and the visible
 * widgets. Progress has to be saved before home is shown, because the screen picks it up at that
 * moment.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/progress/SLSystem.h"
#include "game/progress/SkinController.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSliderMenu.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/ui/HalloweenButtonSelectLevel.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiWin.h"
#include "game/ui/WinContinuation.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class HomeScreenTest : public test::ScreensFixture {
 protected:
  UiMenu& start() { return *hub().menuUI; }
  // The newest popup is taken from the back of the pool, so this suits tests in which the latest
  // message got the last slot. An empty pool gives an empty string.
  std::string LastMessage() {
    auto& popups = MessagePool::Instance()->popups();
    return popups.empty() ? "" : popups.back()->mainText->text();
  }
};

TEST_F(HomeScreenTest, TheStarsBarCountsUpToTheStarsOfTheNormalMode) {
  SLSystem::SetStarInLevel(1, 3, GameMode::NORMAL);
  SLSystem::SetStarInLevel(2, 2, GameMode::NORMAL);
  // These three stars belong to the other mode and must stay out of the sum: 3 + 2 = 5, not 8.
  SLSystem::SetStarInLevel(1, 3, GameMode::HALLOWEEN);
  Play(1);
  UiController::GoHome(false);
  // The bar counts up over time, so its text and fill are read after the count has finished.
  StepSeconds(0.6f);
  UiSliderMenu& bar = *start().starSlider;
  EXPECT_EQ(bar.textDisplay->text(), "5/900");
  EXPECT_NEAR(bar.filledSlider->fillAmount(), 5.0f / 900.0f, 1e-4f);
}

TEST_F(HomeScreenTest, PlayPlaysTheNormalModeEvenAfterHalloween) {
  SLSystem::SetPLevel(7);
  // Both modes hold different progress, 7 and 3, so the level loaded at the end shows which mode
  // the play button used.
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 3);
  game().gameMode = GameMode::HALLOWEEN;
  Play(3);
  UiController::GoHome(false);
  start().PlayGameOnClicked();
  Step(2);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL);
  EXPECT_EQ(game().pLevelCurrent, 7);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "UiGameplay"}));
}

// Level files exist up to kLevels, so winning level 60 asks for level 61, which cannot be loaded.
// The win itself must still be saved, while the current level stays at 60 and home comes back
// under a message.
TEST_F(HomeScreenTest, NextAfterTheLastLevelWithAFileLeadsHomeWithAMessage) {
  SLSystem::SetPLevel(kLevels);
  SkinController::Instance()->listAllSkinData.clear();  // no skin announced on the way to the win screen
  Play(kLevels);
  // Capturing starts after the level has loaded, so the single error counted below comes from the
  // failed move to level 61.
  LogCapture log;
  game().StartGame();
  game().OnClockEnd();
  // The win settles over time after the clock ends; the win screen must be up before the flow can
  // be continued.
  StepSeconds(1.4f);
  ASSERT_TRUE(Shown(*hub().winUi));
  WinContinuation::Continue();
  Step(2);
  EXPECT_EQ(SLSystem::pLevel(), kLevels + 1) << "the win counts";
  EXPECT_EQ(SLSystem::GetStarInLevel(kLevels, GameMode::NORMAL), 3);
  EXPECT_EQ(game().pLevelCurrent, kLevels) << "not moved to a level that cannot be played";
  EXPECT_FALSE(game().current) << "no finished level left on screen";
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "UiMessage"}));
  EXPECT_TRUE(Shown(start()));
  EXPECT_FALSE(Shown(*hub().gameplayUi));
  EXPECT_EQ(LastMessage(), "LEVEL 61\ncould not be opened");
  EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);

  // Play from home asks for the same level: the same message, and home again.
  ASSERT_FALSE(MessagePool::Instance()->popups().empty());
  // Closing the first message takes it off the stack, so the one UiMessage found afterwards was
  // raised by the second attempt.
  MessagePool::Instance()->popups().back()->OkOnClick();
  start().PlayGameOnClicked();
  Step(2);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "UiMessage"}));
  EXPECT_FALSE(game().current);
}

// Level files for this mode run to 60, so level 51 could be loaded. The notice therefore comes
// from the mode ending at 50 and not from a failed load, which is also why no error may be logged.
TEST_F(HomeScreenTest, TheLastLevelOfAModeShowsTheAllLevelsNoticeInsteadOfLoadingOn) {
  // The normal mode gets its own reached level, 55, so that the return from the notice can be told
  // apart from Halloween's 50 and 51.
  SLSystem::SetPLevel(55);
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 50);
  game().gameMode = GameMode::HALLOWEEN;
  Play(50);
  LogCapture log;
  game().StartGame();
  game().OnClockEnd();
  StepSeconds(1.4f);
  WinContinuation::Continue();
  Step(2);
  EXPECT_EQ(SLSystem::GetLevelCurrentMode(GameMode::HALLOWEEN), 51);
  EXPECT_TRUE(Shown(*hub().unlockAllLevelPopup));
  EXPECT_EQ(game().pLevelCurrent, 50);
  EXPECT_TRUE(log.texts(LogLevel::Error).empty());
  hub().unlockAllLevelPopup->OkOnClick();
  Step(2);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL) << "the notice leads back to the normal mode";
  EXPECT_EQ(game().pLevelCurrent, 55) << "at its reached level";
}

class FirstLaunchTest : public test::ScreensFixture {
 protected:
  void SetUp() override {
    // The base set-up reads this value when it prepares the saved data and builds the scene, so it
    // has to be assigned before that call.
    opening_ = Opening::FirstLaunch;
    ScreensFixture::SetUp();
  }
};

TEST_F(FirstLaunchTest, TheFirstLaunchGoesStraightIntoLevelOneAndMarksItDone) {
  Step(2);
  ASSERT_TRUE(game().current);
  EXPECT_EQ(game().pLevelCurrent, 1);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL);
  EXPECT_FALSE(Shown(*hub().menuUI));
  EXPECT_TRUE(Shown(*hub().gameplayUi));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "UiGameplay"}));
  // The fixture leaves this key unset for a first launch, so finding it here means the launch
  // itself wrote it.
  EXPECT_TRUE(PlayerPrefs::HasKey(UiMenu::FIRST_RUN_KEY));
}

class LaterLaunchTest : public test::ScreensFixture {
 protected:
  void SetUp() override {
    // With this value the base set-up stores the first-run key before building the scene, so the
    // game opens on home instead of level 1.
    opening_ = Opening::LaterLaunch;
    ScreensFixture::SetUp();
  }
  UiMenu& home() { return *hub().menuUI; }
  std::string LastMessage() {
    auto& popups = MessagePool::Instance()->popups();
    return popups.empty() ? "" : popups.back()->mainText->text();
  }
  // Asks about tweens on the rect's own transform; tweens on its children do not count unless they
  // target that transform.
  bool Tweening(const Ref<ui::RectTransform>& rect) { return Tweens::IsTweening(rect->transform()); }
};

TEST_F(LaterLaunchTest, ALaterLaunchShowsHomeWithEveryPartPoppedInAndThePulsesGoing) {
  // A reached level above the bar's maximum of 300 tests the cut: the label must read 300/300, not
  // 340/300.
  SLSystem::SetPLevel(340);
  UiController::GoHome(false);  // shown again with the saved level
  EXPECT_TRUE(Shown(home()));
  EXPECT_FALSE(game().current) << "no level under home";
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu"}));
  EXPECT_TRUE(Logged("Scene_Home"));
  // No frame has been stepped since home was shown again, so the entrance is still at its starting
  // pose.
  EXPECT_NEAR(home().playBtnRect->transform().localScale().x, 0.0f, 1e-4f) << "the parts start at scale 0";
  StepSeconds(1.0f);
  EXPECT_TRUE(home().pulsing());
  for (const auto* rect : {&home().settingBtnRect, &home().coinPanelRect, &home().chapterBtnRect, &home().shopBtnRect}) {
    EXPECT_NEAR((*rect)->transform().localScale().x, 1.0f, 1e-3f) << (*rect)->gameObject().name();
  }
  EXPECT_NEAR(home().starSliderRect->anchoredPosition().x, 0.0f, 1e-3f) << "slid in";
  EXPECT_EQ(home().levelSlider->textDisplay->text(), "300/300") << "the reached level, cut at the last one";
  EXPECT_TRUE(Tweening(home().playBtnRect)) << "the play button beats";
}

TEST_F(LaterLaunchTest, TheHeroWearsTheCurrentSkinEachTimeHomeShows) {
  SLSystem::SetSkin("cap");
  UiController::GoHome(false);
  Step();
  SkeletonAnimation* hero = nullptr;
  // Home may hold several skeleton figures, so the hero is picked by its object name; the pointer
  // stays null if none matches and the assertion below stops the test.
  for (auto* figure : home().GetComponentsInChildren<SkeletonAnimation>()) {
    if (figure->gameObject().name() == "Hero") hero = figure;
  }
  ASSERT_TRUE(hero && hero->skeleton());
  const Skin* skin = hero->skeleton()->skin();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name(), "cap");
}

TEST_F(LaterLaunchTest, LeavingHomeDuringTheEntranceStopsThePulsesFromStarting) {
  StepSeconds(0.1f);  // the logo is still popping in, the play button not yet
  home().PlayGameOnClicked();
  // Far longer than the one second after which the pulses run in an undisturbed entrance, so a
  // pulse that was merely late would show up here.
  StepSeconds(6.0f);
  EXPECT_FALSE(home().pulsing());
  EXPECT_FALSE(Tweening(home().logoGamePanelRect));
  EXPECT_FALSE(Tweening(home().playBtnRect));
  UiController::GoHome(false);
  StepSeconds(1.0f);
  EXPECT_TRUE(home().pulsing()) << "each showing plays the entrance again";
}

TEST_F(LaterLaunchTest, TheHalloweenButtonRefusesUntilLevelThirtyIsWonThenWearsItsBadgeUntilTapped) {
  ui::RectTransform& button = *home().halloweenBtnRect;
  auto& dress = *button.GetComponent<HalloweenButtonSelectLevel>();
  Step();
  EXPECT_FALSE(button.gameObject().activeSelf()) << "hidden under the normal theme";
  // The theme change reaches the button at once, with no frame stepped in between.
  ThemeHandleEventManager::Instance()->SetThemeType(ThemeType::HALLOWEEN);
  EXPECT_TRUE(button.gameObject().activeSelf());

  // A saved level of 30 means level 30 is reached but not yet won, so the lock stays; 31 means it
  // has been won.
  SLSystem::SetPLevel(30);
  Step();
  EXPECT_TRUE(dress.lockGameObject->activeSelf());
  EXPECT_FALSE(dress.notiHalloween->activeSelf());
  home().LevelHalloweenOnClicked();
  EXPECT_EQ(LastMessage(), "Play to level 30 in NORMAL MODE to unlock");
  EXPECT_TRUE(Shown(home())) << "stays home";
  EXPECT_FALSE(Shown(*hub().uiSelectChapter));

  SLSystem::SetPLevel(31);
  Step();
  EXPECT_FALSE(dress.lockGameObject->activeSelf());
  EXPECT_TRUE(dress.notiHalloween->activeSelf());
  home().LevelHalloweenOnClicked();
  Step();
  EXPECT_TRUE(PlayerPrefs::HasKey(UiMenu::FIRST_CLICK_HALLOWEEN_KEY));
  EXPECT_TRUE(Shown(*hub().uiSelectChapter));
  EXPECT_EQ(hub().uiSelectChapter->gameMode, GameMode::HALLOWEEN);
  UiController::GoHome(false);
  Step();
  EXPECT_FALSE(dress.notiHalloween->activeSelf()) << "the badge goes after the first tap";
}

}  // namespace
}  // namespace ink
