#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSliderMenu.h"
#include "game/ui/UiStart.h"
#include "game/ui/UiWin.h"
#include "game/ui/WinContinuation.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class StartScreenTest : public test::ScreensFixture {
 protected:
  UiStart& start() { return *hub().menuUI->GetComponent<UiStart>(); }
  std::string LastMessage() {
    auto& popups = MessagePool::Instance()->popups();
    return popups.empty() ? "" : popups.back()->mainText->text();
  }
};

TEST_F(StartScreenTest, TheStarsBarCountsUpToTheStarsOfTheNormalMode) {
  SLSystem::SetStarInLevel(1, 3, GameMode::NORMAL);
  SLSystem::SetStarInLevel(2, 2, GameMode::NORMAL);
  SLSystem::SetStarInLevel(1, 3, GameMode::HALLOWEEN);
  Play(1);
  UiController::GoHome(false);
  StepSeconds(0.6f);
  UiSliderMenu& bar = *start().starSlider;
  EXPECT_EQ(bar.textDisplay->text(), "5/900");
  EXPECT_NEAR(bar.filledSlider->fillAmount(), 5.0f / 900.0f, 1e-4f);
}

TEST_F(StartScreenTest, PlayPlaysTheNormalModeEvenAfterHalloween) {
  SLSystem::SetPLevel(7);
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 3);
  game().gameMode = GameMode::HALLOWEEN;
  Play(3);
  UiController::GoHome(false);
  start().PlayOnClicked();
  Step(2);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL);
  EXPECT_EQ(game().pLevelCurrent, 7);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiStart", "UiGameplay"}));
}

TEST_F(StartScreenTest, NextAfterTheLastLevelWithAFileLeadsHomeWithAMessage) {
  SLSystem::SetPLevel(kLevels);
  Play(kLevels);
  LogCapture log;
  game().StartGame();
  game().OnClockEnd();
  StepSeconds(1.4f);
  ASSERT_TRUE(Shown(*hub().winUi));
  WinContinuation::Continue();
  Step(2);
  EXPECT_EQ(SLSystem::pLevel(), kLevels + 1) << "the win counts";
  EXPECT_EQ(SLSystem::GetStarInLevel(kLevels, GameMode::NORMAL), 3);
  EXPECT_EQ(game().pLevelCurrent, kLevels) << "not moved to a level that cannot be played";
  EXPECT_FALSE(game().current) << "no finished level left on screen";
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiStart", "UiMessage"}));
  EXPECT_TRUE(Shown(start()));
  EXPECT_FALSE(Shown(*hub().gameplayUi));
  EXPECT_EQ(LastMessage(), "LEVEL 61\ncould not be opened");
  EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);

  // Play from home asks for the same level: the same message, and home again.
  ASSERT_FALSE(MessagePool::Instance()->popups().empty());
  MessagePool::Instance()->popups().back()->OkOnClick();
  start().PlayOnClicked();
  Step(2);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiStart", "UiMessage"}));
  EXPECT_FALSE(game().current);
}

TEST_F(StartScreenTest, TheLastLevelOfAModeShowsTheAllLevelsNoticeInsteadOfLoadingOn) {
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

}  // namespace
}  // namespace ink
