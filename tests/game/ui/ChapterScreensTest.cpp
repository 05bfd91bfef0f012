/*
 * Checks the chapter and level lists: which chapters are open, what their labels, stars and
 * colours show, how a level is started from them and how preview pictures arrive. Saved progress
 * is set before the list is shown; tests then click buttons and read the panel stack, the messages
 * and the progress. Ten levels make a chapter, and previews are read in the background, so they
 * are waited for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TextFile.h"
#include "engine/ui/RawImage.h"
#include "game/progress/SLSystem.h"
#include "game/progress/ShareResources.h"
#include "game/session/GameManager.h"
#include "game/session/LevelPaths.h"
#include "game/ui/MessagePool.h"
#include "game/ui/TW_LevelButton.h"
#include "game/ui/TW_UiChapterButton.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/TW_UiSelectLevel.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSliderMenu.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

using test::Shown;

class ChapterScreensTest : public test::ScreensFixture {
 protected:
  void SetUp() override {
    opening_ = Opening::LaterLaunch;
    ScreensFixture::SetUp();
  }
  TW_UiSelectChapter& chapters() { return *hub().uiSelectChapter; }
  TW_UiSelectLevel& levels() { return *hub().uiSelectLevelChapter; }
  // Chapters count from 1 as on the screen, hence k - 1; level() takes the place from 0 within the
  // open chapter, so level(2) of chapter 3 is level 23.
  TW_UiChapterButton& chapter(int k) { return *chapters().listChapterButtons[static_cast<size_t>(k - 1)]; }
  TW_LevelButton& level(int i) { return *levels().listLevelButtons[static_cast<size_t>(i)]; }
  // The chapter list of `mode` over home, shown afresh.
  void OpenChapters(GameMode mode) {
    // A list already on screen is closed first, so that the new showing takes up the current
    // progress; the mode is set before the list is shown.
    if (Shown(chapters())) panels().BackPanel();
    hub().menuUI->gameObject().SetActive(false);
    chapters().SetupGameMode(mode);
    hub().ShowLevelSelect();
    Step();
  }
  // Steps frames, giving the preview reader real time, until `done` holds (at most 5 s).
  bool WaitFor(const std::function<bool()>& done) {
    // Each round also sleeps 1 ms, because simulated frame time alone gives the background reader
    // no chance to work. The round count bounds the wait if the condition never holds.
    for (int i = 0; i < 5000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::vector<int> OpenChapterNumbers() {
    std::vector<int> open;
    for (int k = 1; k <= chapters().chapterAmount; ++k) {
      if (!chapter(k).isLocked) open.push_back(k);
    }
    return open;
  }
  std::string LastMessage() {
    // The newest message is last. With none open the result is empty, so a test fails on its
    // comparison and not on back() of an empty list.
    auto& popups = MessagePool::Instance()->popups();
    return popups.empty() ? "" : popups.back()->mainText->text();
  }
};

TEST_F(ChapterScreensTest, AtReachedLevel25TheChapterListShowsPassedCurrentAndLockedChapters) {
  SLSystem::SetPLevel(25);
  // Eleven levels with 3 stars and level 4 with 1 make 34: 28 in chapter 1 and 6 in chapter 2. The
  // total is out of 300 * 3 = 900.
  for (int n = 1; n <= 12; ++n) SLSystem::SetStarInLevel(n, n == 4 ? 1 : 3, GameMode::NORMAL);
  OpenChapters(GameMode::NORMAL);
  ASSERT_TRUE(Shown(chapters()));
  // There are 50 buttons, but NORMAL needs only 300 / 10 = 30; chapter 31 is checked to be
  // switched off.
  EXPECT_EQ(chapters().listChapterButtons.size(), 50u);
  EXPECT_EQ(chapters().chapterAmount, 30);
  EXPECT_TRUE(Shown(chapter(30)));
  EXPECT_FALSE(chapter(31).gameObject().activeSelf());
  EXPECT_EQ(chapters().labelTotalStarText->text(), "34/900");

  struct Case {
    int k;
    std::string range, stars;
    bool locked, completed, current;
  };
  for (const Case& c : {Case{1, "Level 1-10", "28/30", false, true, false}, Case{2, "Level 11-20", "6/30", false, true, false},
                        Case{3, "Level 21-30", "0/30", false, false, true}, Case{4, "Level 31-40", "0/30", true, false, false},
                        Case{30, "Level 291-300", "0/30", true, false, false}}) {
    SCOPED_TRACE(c.k);
    TW_UiChapterButton& b = chapter(c.k);
    EXPECT_EQ(b.labelLevelChapterText->text(), c.range);
    EXPECT_EQ(b.labelStarCountChapterText->text(), c.stars);
    EXPECT_EQ(b.isLocked, c.locked);
    EXPECT_EQ(b.lockedObject->activeSelf(), c.locked);
    EXPECT_EQ(b.completedLabel->activeSelf(), c.completed);
    EXPECT_EQ(b.previewChapterImage->color(), c.locked ? TW_UiChapterButton::kLockedTint : Color::white());
    // The current chapter's own background takes precedence over the locked and unlocked ones;
    // level 25 lies in chapter 3.
    Color background = c.current ? b.panelCurrentChapter : (c.locked ? b.panelLock : b.panelUnlock);
    EXPECT_EQ(b.panelBackground->color(), background);
  }
}

TEST_F(ChapterScreensTest, NormalProgressOpensTheChaptersOfBothModes) {
  struct Case {
    int reached;
    std::vector<int> normal, halloween;
  };
  // A NORMAL chapter opens with its first level: 30 is still in chapter 3, and 31 opens chapter 4.
  // HALLOWEEN chapters need higher NORMAL levels: at 50 the second is open, at 110 all five are.
  const Case cases[] = {{30, {1, 2, 3}, {1}},
                        {31, {1, 2, 3, 4}, {1}},
                        {50, {1, 2, 3, 4, 5}, {1, 2}},
                        {51, {1, 2, 3, 4, 5, 6}, {1, 2}},
                        {55, {1, 2, 3, 4, 5, 6}, {1, 2}},
                        {110, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached);
    SLSystem::SetPLevel(c.reached);
    OpenChapters(GameMode::NORMAL);
    EXPECT_EQ(OpenChapterNumbers(), c.normal);
    OpenChapters(GameMode::HALLOWEEN);
    EXPECT_EQ(chapters().chapterAmount, 5);
    EXPECT_FALSE(chapter(6).gameObject().activeSelf());
    EXPECT_EQ(OpenChapterNumbers(), c.halloween) << "HALLOWEEN progress plays no part";
  }
}

TEST_F(ChapterScreensTest, ALockedChapterSaysWhatOpensItAndStaysOnTheList) {
  SLSystem::SetPLevel(51);
  OpenChapters(GameMode::NORMAL);
  LogCapture log;
  chapter(7).ChapterButtonOnClicked();
  EXPECT_EQ(LastMessage(), "Keep playing to unlock");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Chapter locked-- show popup"));
  EXPECT_FALSE(Shown(levels()));
  // Closed here so that it is not in the stack compared at the end.
  MessagePool::Instance()->popups().back()->OkOnClick();

  OpenChapters(GameMode::HALLOWEEN);
  EXPECT_FALSE(chapter(2).isLocked);
  // Reached level 51 opens HALLOWEEN chapter 2 but not chapter 3, and the message names the NORMAL
  // level that is needed.
  chapter(3).ChapterButtonOnClicked();
  EXPECT_EQ(LastMessage(), "Unlock to level 70 in normal mode");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu", "TW_UiSelectChapter", "UiMessage"}));
}

TEST_F(ChapterScreensTest, APassedLevelIsReplayedFromItsChapterWithoutMovingTheReachedLevel) {
  SLSystem::SetPLevel(25);
  SLSystem::SetStarInLevel(23, 2, GameMode::NORMAL);
  OpenChapters(GameMode::NORMAL);
  chapter(3).ChapterButtonOnClicked();
  Step();
  ASSERT_TRUE(Shown(levels()));
  EXPECT_EQ(levels().labelLevelSelectText->text(), "LEVEL 21-30");
  EXPECT_EQ(levels().labelTotalStarText->text(), "2/30");
  // The sliders get time to reach their values before their text is checked, unlike the labels
  // above.
  StepSeconds(0.5f);
  EXPECT_EQ(levels().starSlider->textDisplay->text(), "2/30");
  EXPECT_EQ(levels().levelSlider->textDisplay->text(), "1/10") << "levels with saved stars";
  ASSERT_EQ(levels().listLevelButtons.size(), 10u);
  // Chapter 3 starts at level 21, so index 2 is level 23, index 4 the reached level 25 and index 5
  // the locked level 26.
  EXPECT_EQ(level(2).labelLevelText->text(), "LEVEL 23");
  std::vector<std::string> stars;
  for (auto& star : level(2).starsImage) stars.push_back(star->sprite());
  EXPECT_EQ(stars, (std::vector<std::string>{"star", "star", "star_empty"}));
  EXPECT_EQ(level(4).panelBackground->color(), level(4).panelCurrent) << "the level reached";
  EXPECT_TRUE(level(5).lockedObject->activeSelf());

  level(5).LevelButtonOnClicked();
  EXPECT_EQ(LastMessage(), "Keep playing to unlock");
  MessagePool::Instance()->popups().back()->OkOnClick();
  level(2).LevelButtonOnClicked();
  Step(2);
  EXPECT_EQ(game().pLevelCurrent, 23);
  EXPECT_EQ(game().gameMode, GameMode::NORMAL);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiGameplay"}));
  EXPECT_EQ(SLSystem::pLevel(), 25);
}

TEST_F(ChapterScreensTest, LaterShowingsScrollToTheChapterOfTheLevelReached) {
  OpenChapters(GameMode::NORMAL);
  EXPECT_EQ(chapters().containerLevel->anchoredPosition().y, 0.0f) << "the first showing starts at the top";
  SLSystem::SetPLevel(95);
  // Level 95 lies in chapter 10. This second showing scrolls there, and the wait below lets the
  // scroll finish.
  OpenChapters(GameMode::NORMAL);
  StepSeconds(0.5f);
  // Chapter 10's row sits 300 pixels below the top of the list.
  float row = chapters().rowHeight;
  // 9.5 rows down is the middle of the tenth row; subtracting the offset leaves that distance
  // between it and the top.
  EXPECT_NEAR(chapters().containerLevel->anchoredPosition().y, 9.5f * row - TW_UiSelectChapter::kSnapOffset, 1.0f);
}

TEST_F(ChapterScreensTest, TheBackButtonSpinsAwayThenHomeShowsAgain) {
  OpenChapters(GameMode::NORMAL);
  chapters().Base_BackButtonOnClicked();
  StepSeconds(0.4f);
  EXPECT_FALSE(Shown(chapters()));
  EXPECT_TRUE(Shown(*hub().menuUI));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UiMenu"}));
}

// A picture of one flat colour, saved where the level lists look for the level's preview.
Color WritePreview(const std::filesystem::path& folder, int asset, Color color) {
  std::string error;
  // The preview's file name is made from the level's stem and its text, so the level file has to
  // be read first.
  auto content = TextFile::Read(Resources::FileOf(LevelPaths::Level(asset, GameMode::NORMAL)), error);
  EXPECT_TRUE(content) << error;
  Image picture(18, 32, color);
  EXPECT_TRUE(picture.SavePng(folder / ShareResources::PreviewFileName(ShareResources::Stem(asset, GameMode::NORMAL),
                                                                        content.value_or("")),
                              error))
      << error;
  return color;
}

TEST_F(ChapterScreensTest, PreviewsFollowTheLevelOrderAndArriveWithoutHoldingAFrame) {
  test::TempDir folder;
  auto& previews = *ShareResources::Instance();
  previews.previewFolder = folder.path();
  const Color colors[] = {WritePreview(folder.path(), 1, Color(1, 0, 0, 1)), WritePreview(folder.path(), 2, Color(0, 1, 0, 1)),
                          WritePreview(folder.path(), 3, Color(0, 0, 1, 1))};
  // The third entry is 2, so level 3 has to show the green picture saved for asset 2.
  game().dataLevel.levelIndex = {3, 1, 2};
  EXPECT_FALSE(previews.GetPreview(3, GameMode::NORMAL)) << "read in the background, not now";
  std::shared_ptr<const Image> picture;
  // Asking again is how the result is picked up: the first call returns nothing, and a later one
  // returns the picture once it has been read.
  ASSERT_TRUE(WaitFor([&] { return (picture = previews.GetPreview(3, GameMode::NORMAL)) != nullptr; }));
  EXPECT_EQ(picture->GetPixel(5, 5), colors[1]) << "level 3 plays asset 2";

  LogCapture log;
  // A number without a level file is reported at once as Info. Level 4 has a file but no picture,
  // so its warning is waited for while frames are stepped.
  EXPECT_FALSE(previews.GetPreview(kLevels + 5, GameMode::NORMAL));
  EXPECT_TRUE(log.Contains(LogLevel::Info, fmt::format("Level/Level {} has no file yet", kLevels + 5)));
  EXPECT_FALSE(previews.GetPreview(4, GameMode::NORMAL));
  ASSERT_TRUE(WaitFor([&] { return log.Contains(LogLevel::Warning, "no preview for Level 4"); }))
      << "a level without its picture keeps the placeholder";
  EXPECT_FALSE(previews.GetPreview(4, GameMode::NORMAL));
}

}  // namespace
}  // namespace ink
