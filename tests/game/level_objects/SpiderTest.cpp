/*
 * Follows a spider's web through its whole cycle, using the flags the spider sets on the way. It
 * sees a line (isRecognizeLine), shoots the tip out (isMovingFirst), and on a hit pins the line
 * with a hinge (isConnected), then hauls it in until isFinished. A miss brings the tip back empty
 * and the spider watches again. Other tests cover lines it must ignore and a replay, which must
 * leave no hinge on the drawn line.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/drawing/LineDraw.h"
#include "game/level_objects/SpiderObject.h"
#include "tests/game/actors/ActorScene.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

class SpiderTest : public test::ActorScene {
 protected:
  // A level of the ground, a character at the origin and a spider at `at`, turned by `rotation`.
  void SpiderLevel(Vector2 at, float rotation = 0.0f, const std::string& spiderFields = "", const std::string& more = "") {
    // Both extra strings are spliced in right after an existing element, so when not empty they
    // must start with a comma, as in `, "radiusEffect": 3`.
    Level(fmt::format(R"([{}, {{"template": "Templates/Spider", "position": [{}, {}], "rotation": {},
                                 "components": [{{"type": "SpiderObject"{}}}]}}{}])",
                      kGroundAndCharacter, at.x, at.y, rotation, spiderFields, more));
  }
  SpiderObject& Spider() { return *scene().FindObjectOfType<SpiderObject>(); }
  static std::string Playing(SpiderObject& spider) {
    // Nothing playing on track 0 gives an empty name, so a comparison fails cleanly instead of
    // reading a null entry.
    TrackEntry* entry = spider.anim->state()->GetCurrent(0);
    return entry ? entry->animation().name() : "";
  }
  // The line the drawer handed out last.
  GameObject& Line() { return drawer->currentLine->gameObject(); }
  static size_t JointsOn(GameObject& o) { return o.GetComponents<HingeJoint2D>().size(); }
  // A roof over the character: its top is 1.1 above the character's head.
  void DrawRoof() { DrawLine({{-1.5f, -3.9f}, {0.0f, -2.3f}, {1.5f, -3.9f}}); }
};

TEST_F(SpiderTest, TheWebSticksToALineInViewAndDragsItUpToTheMouthWhereItHangs) {
  SpiderLevel({0.0f, 1.0f});
  SpiderObject& spider = Spider();
  EXPECT_EQ(Playing(spider), "idle");
  EXPECT_FALSE(spider.lineRenderer->enabled()) << "the web is in until the spider sees the line";
  EXPECT_FALSE(spider.netJoint->gameObject().activeSelf());

  DrawRoof();
  ASSERT_TRUE(spider.isRecognizeLine);
  EXPECT_EQ(Playing(spider), "found_line");
  EXPECT_TRUE(spider.lineRenderer->enabled());
  EXPECT_TRUE(spider.netJoint->gameObject().activeSelf());
  // Taken before the web pulls, as the baseline for the lift measured at the end.
  float lineStartY = Line().transform().position().y;

  ASSERT_TRUE(StepUntil([&] { return spider.isConnected; }, 2.0f));
  HingeJoint2D* joint = spider.jointTargetObj.get();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(&joint->gameObject(), &Line()) << "the hinge goes on the line";
  EXPECT_EQ(joint->connectedBody(), spider.netJoint.get());
  EXPECT_FALSE(joint->autoConfigureConnectedAnchor());
  // The anchor is in the line's own space and has to be turned into a world point. The spider is
  // at x 0, straight above the roof's peak at (0, -2.3), so the hinge should sit close to that
  // point.
  Vector2 pinned = joint->transform().TransformPoint(joint->anchor());
  EXPECT_NEAR(pinned.x, 0.0f, 0.1f);
  EXPECT_NEAR(pinned.y, -2.3f, 0.3f) << "pinned where the tip struck the roof";

  ASSERT_TRUE(StepUntil([&] { return spider.isFinished; }, 3.0f));
  EXPECT_FALSE(spider.isMovingSecond);
  EXPECT_EQ(Playing(spider), "idle");
  Vector2 mouth = spider.hitPoint->position();
  Vector2 tip = spider.netJoint->transform().position();
  EXPECT_LT(Vector2::Distance(tip, mouth), 0.15f);
  // The line goes on swinging after the web is in; half a second lets it settle before the thread
  // and the hinge are measured.
  StepSeconds(0.5f);
  Vector2 drawnEnd = spider.lineRenderer->transform().TransformPoint(spider.lineRenderer->GetPosition(1));
  EXPECT_LT(Vector2::Distance(drawnEnd, spider.netJoint->transform().position()), 1e-3f) << "the thread ends at the tip";
  // Worked out again from the same local anchor: the line has moved since it was struck, so the
  // world point is now up at the mouth.
  Vector2 hangs = joint->transform().TransformPoint(joint->anchor());
  EXPECT_LT(Vector2::Distance(hangs, mouth), 0.2f) << "the line hangs from the mouth";
  EXPECT_GT(Line().transform().position().y, lineStartY + 2.5f) << "lifted off the character";
  EXPECT_EQ(JointsOn(Line()), 1u);
}

TEST_F(SpiderTest, ALineOutOfReachOrOffToTheSideIsLeftAloneAndOneFallingIntoViewIsCaught) {
  struct Case {
    const char* name;
    Vector2 spider;
    float rotation;
    std::string fields;
    bool caught;
  };
  // In the first case the roof's peak is 3.3 below the spider, just over its reach of 3. In the
  // last the line starts 3.5 above a spider that reaches only 0.9, and its span from x -2.6 to
  // -0.6 is centred over the spider at -1.6, so it has to fall into view.
  const Case cases[] = {
      {"beyond its reach", {0.0f, 1.0f}, 0.0f, R"(, "radiusEffect": 3)", false},
      {"watching to the right", {0.0f, 1.0f}, 90.0f, "", false},
      {"below the spider, the line falls past it", {-1.6f, -3.0f}, 0.0f, R"(, "radiusEffect": 0.9)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpiderLevel(c.spider, c.rotation, c.fields);
    SpiderObject& spider = Spider();
    if (c.caught) {
      DrawLine({{-2.6f, 0.5f}, {-0.6f, 0.5f}});  // drawn above, it falls into the spider's view
    } else {
      DrawRoof();
    }
    // A fixed wait rather than StepUntil, because two of the cases check that nothing happens.
    StepSeconds(2.5f);
    EXPECT_EQ(spider.isConnected, c.caught);
    // Counting the hinges, not just looking for one, also catches a line pinned twice.
    EXPECT_EQ(JointsOn(Line()), c.caught ? 1u : 0u);
    if (!c.caught) {
      EXPECT_FALSE(spider.isRecognizeLine);
      EXPECT_FALSE(spider.netJoint->gameObject().activeSelf());
    }
    // The old level goes before the next case, since Spider() returns whichever spider the scene
    // finds.
    game->ClearGame();
    Step();
  }
}

TEST_F(SpiderTest, AShotThatMissesComesBackEmptyAfterFourSecondsAndTheSpiderWatchesAgain) {
  // Bait on the line's layer that the spider sees, taken away as soon as it shoots.
  SpiderLevel({0.0f, 1.0f}, 0.0f, "",
              R"(, {"name": "Bait", "layer": "Line", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [2, 0.3]}]})");
  SpiderObject& spider = Spider();
  GameObject& bait = *scene().Find("Bait");
  StepSeconds(0.5f);
  EXPECT_FALSE(spider.isRecognizeLine) << "it watches only once play has started";

  Play();
  ASSERT_TRUE(spider.isRecognizeLine);
  // The bait has done its work once it is seen; with it gone, the shot meets nothing and has to
  // run into the time-out.
  bait.SetActive(false);
  // This wait and the 0.4 s one below bracket the time-out, from 0.2 s before it to 0.2 s after.
  StepSeconds(SpiderObject::SHOT_TIMEOUT - 0.2f);
  EXPECT_TRUE(spider.isMovingFirst) << "still flying out";
  float farthest = Vector2::Distance(spider.netJoint->transform().position(), spider.hitPoint->position());
  EXPECT_GT(farthest, 10.0f);
  StepSeconds(0.4f);
  EXPECT_FALSE(spider.isMovingFirst);
  EXPECT_TRUE(spider.isMovingSecond) << "on its way back";

  // The way back may take as long as the way out, hence a limit of one more time-out plus a
  // second.
  ASSERT_TRUE(StepUntil([&] { return !spider.isRecognizeLine; }, SpiderObject::SHOT_TIMEOUT + 1.0f));
  EXPECT_FALSE(spider.isConnected);
  EXPECT_FALSE(spider.isFinished);
  EXPECT_EQ(spider.jointTargetObj.get(), nullptr);
  EXPECT_FALSE(spider.netJoint->gameObject().activeSelf()) << "the web is in";
  EXPECT_EQ(Playing(spider), "idle");

  bait.SetActive(true);
  Step(2);  // it sees the bait, then shoots
  EXPECT_TRUE(spider.isRecognizeLine && spider.isMovingFirst) << "it sees the bait and shoots again";
  // One frame's worth of time shows that the counter was reset after the miss and has counted only
  // the step in which it shot.
  EXPECT_FLOAT_EQ(spider.timeControl, Time::deltaTime()) << "with a fresh time-out";
}

TEST_F(SpiderTest, AReplayHandsOutALineWithoutTheOldWeb) {
  game->levelEditor = true;
  game->levelEditorFile = test::SourceDir() / "tests/game/level_objects/levels/spider.json";
  game->LoadLevel(1, false, false);
  StepSeconds(0.5f);
  DrawLine({{-1.0f, -3.75f}, {1.5f, -2.3f}, {3.5f, -3.75f}});
  ASSERT_TRUE(StepUntil([&] { return Spider().isFinished; }, 5.0f));
  // This reference is used again after Replay, so the test relies on the line object outliving the
  // reset; only its joint should be gone.
  GameObject& first = Line();
  ASSERT_EQ(JointsOn(first), 1u);

  game->Replay();
  StepSeconds(0.5f);
  EXPECT_EQ(JointsOn(first), 0u) << "the old joint went with the reset";
  EXPECT_FALSE(Spider().isRecognizeLine) << "a fresh spider";

  // Replay is followed by a second line out of view, so any hinge found on it could only be left
  // over from the first web.
  DrawLine({{-4.0f, -3.7f}, {-2.0f, -3.7f}});  // out of the spider's view
  StepSeconds(1.0f);
  EXPECT_EQ(JointsOn(Line()), 0u);
  EXPECT_LT(Line().transform().position().y, 0.5f) << "nothing holds it up";
}

}  // namespace
}  // namespace ink
