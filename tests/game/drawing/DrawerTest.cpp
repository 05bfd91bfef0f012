/*
 * Simulates a finger on the level and checks the stroke it makes, the ink it spends and the moment
 * play starts. A press begins a stroke, movement adds points where the way is free, and lifting
 * the finger or running out of ink finishes it; a usable line then becomes a falling body and play
 * begins. Strokes that are too short are discarded and their ink returned, so the player can try
 * again. DragTo moves in small steps per frame, while MoveTo jumps, which is how the tests try to
 * cross a wall.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "tests/game/drawing/DrawingScene.h"

namespace ink {
namespace {

class DrawerTest : public test::DrawingScene {};

TEST_F(DrawerTest, APressThatBeginsOnTheUiDrawsNothingForTheWholePress) {
  ui::RectTransform& box = RectTransform(canvas->rectTransform(), "PauseButton", {0, 0}, {200, 200});
  box.gameObject().AddComponent<ui::Image>();
  box.gameObject().AddComponent<ui::Button>();
  Step();
  // Press takes world points, so the button's centre goes from its own rectangle to the screen and
  // from there into the world.
  Vector2 onButton = camera->ScreenToWorldPoint(box.localToScreenMatrix().Apply(box.rect().center()));

  Press(onButton);
  // Ends four units away in both directions, clear of the button, to show that where the press
  // began decides and not where the finger is now.
  DragTo(onButton + Vector2{4, -4});
  Release();
  EXPECT_EQ(strokesMade(), 0) << "the finger left the button over the level, still no stroke";
  EXPECT_FALSE(game->IsStartGame());

  Press({-4, -5});
  DragTo({2, -5});
  Release();
  ASSERT_EQ(strokesMade(), 1) << "a press outside the UI draws";
  EXPECT_TRUE(drawer->isFinished);
  EXPECT_TRUE(game->IsStartGame());
}

TEST_F(DrawerTest, APressInsideAnObstacleStartsAtTheFirstFreePoint) {
  Obstacle({0, 0}, {2, 2});
  Press({0, 0});
  // The box reaches from -1 to 1, so 0.9 is still inside.
  DragTo({0.9f, 0});
  EXPECT_EQ(strokesMade(), 0) << "nothing while the finger is inside";
  // Steps of 0.01 find the edge closely: the first free point is at 1.1, the edge plus the
  // circle's radius, and may overshoot by 0.03 at most. Steps of a whole unit could jump well past
  // it.
  DragTo({3, 0}, 0.01f);
  ASSERT_NE(line(), nullptr);
  Vector2 first = line()->listPoints.front();
  // The first spot whose 0.1 circle is clear of the box's edge at x = 1.
  EXPECT_GE(first.x, 1.1f - 1e-3f);
  EXPECT_LE(first.x, 1.1f + 0.03f);
  EXPECT_NEAR(first.y, 0.0f, 1e-4f);
}

TEST_F(DrawerTest, ATapAStillPressOrAStrokeTooShortForABodyLeavesNoLineAndStartsNothing) {
  struct Case {
    const char* what;
    Vector2 wiggle;      // where the finger goes while held, from (0, 0)
    float step = 1.0f;  // world units per frame
  };
  // The wiggles sit around the spacing between points: below it no second point is kept, slightly
  // above it the line is still too short. The last case covers 0.15 in 12 frames of 0.0125, so its
  // second point is picked up on the way and not at the end of the drag.
  const Case cases[] = {{"a tap", {0, 0}},
                        {"a press that never leaves its first point", {0.08f, 0.02f}},
                        {"two points closer than the outline's spacing", {0.11f, 0}},
                        {"a slow 0.15 drag, which keeps a point 0.11 from the first", {0.15f, 0}, 0.0125f}};
  LogCapture log;
  for (const Case& c : cases) {
    Press({0, 0});
    DragTo(c.wiggle, c.step);
    Release();
    EXPECT_EQ(line(), nullptr) << c.what;
    EXPECT_FALSE(drawer->isFinished) << c.what;
    EXPECT_FALSE(game->IsStartGame()) << c.what;
    EXPECT_EQ(drawer->currentLength, 0.0f) << c.what << ": the ink is given back";
    EXPECT_EQ(meter->fill(), 1.0f) << c.what;
    // A discarded stroke may have taken a line from the pool, so each one taken must be switched
    // off again.
    for (int i = 0; i < strokesMade(); ++i) EXPECT_FALSE(pools->pool(TypePool::LINE).at(i)->activeSelf()) << c.what;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "discarded quietly";
  // Follows four discarded strokes, so anything they left behind in the drawer would spoil this
  // one.
  Press({0, 0});
  DragTo({2, 1});
  Release();
  EXPECT_TRUE(drawer->isFinished) << "the player may draw again";
  EXPECT_TRUE(game->IsStartGame());
}

TEST_F(DrawerTest, ALineAcrossAWallStopsThereWithTheIndicatorAndSpendsNoInk) {
  Obstacle({0, 0}, {0.4f, 6});  // x -0.2..0.2, y -3..3
  Press({-3, 0});
  DragTo({-1, 0});
  const float inkBefore = drawer->currentLength;
  const float fillBefore = meter->fill();
  ASSERT_GT(inkBefore, 1.9f);
  Vector2 end = line()->GetLastPoint();

  // One jump from the left of the wall to the right, so the segment from the line's end would pass
  // through it even though both ends are free.
  MoveTo({1, 0});
  EXPECT_TRUE(indicator->gameObject().activeSelf());
  ASSERT_EQ(indicator->positionCount(), 1) << "first blocked frame: a dot at the line's end";
  EXPECT_EQ(Vector2(indicator->GetPosition(0)), end);
  MoveTo({1.5f, 0});
  ASSERT_EQ(indicator->positionCount(), 2);
  EXPECT_NEAR(indicator->GetPosition(1).x, 1.5f, 1e-4f);
  MoveTo({1.5f, 2});  // the straight way from the line's end still crosses the wall
  EXPECT_EQ(line()->GetLastPoint(), end);
  EXPECT_EQ(drawer->currentLength, inkBefore);
  EXPECT_EQ(meter->fill(), fillBefore);

  // From about (-1, 0) straight up stays left of the wall's edge at -0.2. The ink grows by the
  // length of that one segment, 4 units; the blocked moves before it cost nothing.
  MoveTo({-1, 4});  // reachable again: one straight segment up to the finger
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  EXPECT_NEAR(line()->GetLastPoint().y, 4.0f, 1e-4f);
  EXPECT_NEAR(drawer->currentLength, inkBefore + 4.0f, 1e-3f);
  // The wall ends at y 3, so crossing at y 4 leaves a gap of one unit.
  DragTo({1.5f, 4});  // over the top of the wall
  Release();
  ASSERT_TRUE(drawer->isFinished);
  const auto& points = drawer->currentLine->listPoints;
  // Starts at 1 because each step checks the segment back to the previous point.
  for (size_t i = 1; i < points.size(); ++i) {
    Vector2 a = points[i - 1], b = points[i];
    EXPECT_FALSE(Physics2D::Raycast(a, b - a, Vector2::Distance(a, b), drawer->obstacleMask))
        << "segment " << i << " crosses the wall";
  }
}

TEST_F(DrawerTest, RunningOutOfInkEndsTheStrokeAndStartsPlayWhileTheFingerIsDown) {
  LevelManager& level = LoadLevelObject();
  meter->SetupThreeStarLength(1, 100);  // 6 units of ink
  Press({-4, 0});
  // The drag is 8 units long but the ink lasts for 6, so the stroke ends near x 2 while the finger
  // is still moving.
  DragTo({4, 0});
  ASSERT_TRUE(drawer->isFinished);
  EXPECT_FALSE(drawer->CANDRAW);
  EXPECT_TRUE(game->IsStartGame()) << "play starts with the finger still down";
  EXPECT_GE(drawer->currentLength, 6.0f);
  EXPECT_LT(drawer->currentLength, 6.0f + 0.11f) << "at most one segment past the ink";
  EXPECT_EQ(level.currentLengthDraw, drawer->currentLength);
  EXPECT_EQ(drawer->currentLine->rb2D->bodyType(), RigidbodyType2D::Dynamic);

  // Remembered so that the rest of this drag and a whole new press can be shown to add no point.
  const int points = drawer->currentLine->pointCount;
  DragTo({4, 3});
  Release();
  Press({-4, -4});
  DragTo({0, -4});
  Release();
  EXPECT_EQ(drawer->currentLine->pointCount, points) << "lifting and pressing again do nothing";
  EXPECT_EQ(strokesMade(), 1);
}

TEST_F(DrawerTest, TheDrawingSoundPlaysOnlyWhileTheFingerMoves) {
  auto& sound = scene().CreateGameObject("SoundManager").AddComponent<SoundManager>();
  auto& channel = scene().CreateGameObject("Draw").AddComponent<AudioSource>();
  channel.SetClip(ClipLibrary::Shared().Get("draw_loop"));
  channel.SetLoop(true);
  sound.sfxDraw = &channel;
  Press({0, 0});
  EXPECT_FALSE(channel.isPlaying()) << "the press itself is no move";
  MoveTo({0.5f, 0});
  EXPECT_TRUE(channel.isPlaying());
  // Moves to the place where the finger already is, which counts as a frame without movement and
  // silences the sound.
  MoveTo({0.5f, 0});
  EXPECT_FALSE(channel.isPlaying()) << "held still";
  MoveTo({1, 0});
  EXPECT_TRUE(channel.isPlaying());
  Release();
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(DrawerTest, AboutOneBeeInFiveAimsAtTheLine) {
  LevelManager& level = LoadLevelObject();
  // Parented to the level before Load is called, so that loading can gather it as one of the
  // level's characters.
  GameObject* character = Prefab("Templates/Wumble").Instantiate(scene(), &level.transform());
  ASSERT_NE(character, nullptr);
  character->transform().SetPosition({3, 3});
  level.Load(1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(drawer->GetRandomPosInLine(), Vector2(3, 3)) << "no line: a character";

  // The line lies at y -2, so none of its points can be mistaken for the character at (3, 3).
  Press({-2, -2});
  DragTo({2, -2});
  Release();
  int onLine = 0;
  const int calls = 2000;
  for (int i = 0; i < calls; ++i) {
    Vector2 aim = drawer->GetRandomPosInLine();
    if (aim == Vector2(3, 3)) continue;
    ++onLine;
    // The points are relative to the line, and the finished line is a moving body, so its current
    // position is added to get the spot in the world.
    Vector2 origin = drawer->currentLine->transform().position();
    const auto& points = drawer->currentLine->listPoints;
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](Vector3 p) { return Vector2(p) + origin == aim; }));
  }
  // With 2000 calls and a chance of 0.2, the share scatters by about 0.009 (the root of 0.2 * 0.8
  // / 2000), so the margin of 0.03 is more than three times that and chance alone will rarely fail
  // the test.
  EXPECT_NEAR(onLine / static_cast<float>(calls), 0.2f, 0.03f);
}

}  // namespace
}  // namespace ink
