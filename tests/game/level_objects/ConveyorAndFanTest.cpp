/*
 * Loads small levels holding a conveyor or a fan with crates near it, and checks how those crates
 * move before play, during it and after it. Each test reads the level as built, steps the physics,
 * calls Play, then ends the object's own play with EndGame and steps again. The fixture's
 * accessors search the scene afresh at each call, so they answer for whatever level is loaded at
 * that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SurfaceEffector2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/level_objects/BangTruyenObject.h"
#include "game/level_objects/FanObject.h"
#include "game/level_objects/RotateComponent.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class ConveyorAndFanTest : public test::ActorScene {
 protected:
  // The search is by name, so a level with a second crate must give that one another name, as the
  // fan test does with Aside.
  Rigidbody2D& Crate() { return *scene().Find("Crate")->GetComponent<Rigidbody2D>(); }
  BangTruyenObject& Belt() { return *scene().FindObjectOfType<BangTruyenObject>(); }
  // Where the top row's marks stand along the belt.
  std::vector<float> TopMarks() {
    // The positions are copied out, so a list taken earlier can be compared with the row after it
    // has moved.
    std::vector<float> xs;
    Transform& row = *Belt().surfaceMarks.at(0);
    for (int i = 0; i < row.childCount(); ++i) xs.push_back(row.GetChild(i)->localPosition().x);
    return xs;
  }
};

TEST_F(ConveyorAndFanTest, TheBeltCarriesACrateItsWayOncePlayStartsAndItsMarksRunThatWay) {
  struct Case {
    const char* direction;
    float beltScale;  // lengthens the belt
    float sign;
  };
  for (const Case c : {Case{"RIGHT", 1.0f, 1.0f}, Case{"LEFT", 1.5f, -1.0f}}) {
    SCOPED_TRACE(c.direction);
    Level("[" + std::string(kGround) + fmt::format(R"(,
      {{"template": "Templates/Conveyor", "position": [0, -3.75],
       "components": [{{"type": "BangTruyenObject", "direction": "{}"}}],
       "children": [{{"name": "Belt", "scale": [{}, 1]}}]}},
      {{"template": "Templates/Crate", "position": [0, -3.03]}}])", c.direction, c.beltScale));
    // A scale of 1 gives a half length of 2 and wheels at -2 and 2; a scale of 1.5 gives 3, so the
    // surface is 6 long.
    const float half = 2.0f * c.beltScale;
    EXPECT_FLOAT_EQ(Belt().leftRotate->transform().localPosition().x, -half);
    EXPECT_FLOAT_EQ(Belt().rightRotate->transform().localPosition().x, half);
    EXPECT_FLOAT_EQ(Belt().surfaceEffector.at(0)->GetComponent<BoxCollider2D>()->size().x, 2 * half);
    EXPECT_EQ(static_cast<int>(TopMarks().size()), static_cast<int>(2 * half / BangTruyenObject::MARK_SPACING));
    EXPECT_FLOAT_EQ(Belt().directionSpr->localScale().x, c.sign) << "the arrow points the belt's way";
    EXPECT_GT(Belt().leftRotate->rotateSpeed * c.sign, 0.0f) << "the wheels turn the belt's way";
    EXPECT_FLOAT_EQ(Belt().leftRotate->rotateSpeed, Belt().rightRotate->rotateSpeed);
    StepSeconds(0.5f);
    EXPECT_NEAR(Crate().position().x, 0.0f, 1e-3f) << "still until play";

    Play();
    std::vector<float> marks = TopMarks();
    StepSeconds(0.05f);
    // Multiplying by the sign lets one check serve both directions: a leftward shift of -0.1 times
    // -1 counts as 0.1 forward.
    EXPECT_GT((TopMarks()[0] - marks[0]) * c.sign, 0.0f) << "the top's marks run the belt's way";
    StepSeconds(0.95f);
    // One second at speed 2 would carry the crate 2 units; the bound of 1.2 leaves room for it to
    // gather speed.
    EXPECT_GT(Crate().position().x * c.sign, 1.2f) << "carried near the belt's speed of 2";

    Belt().EndGame();
    marks = TopMarks();
    float x = Crate().position().x;
    StepSeconds(0.3f);
    EXPECT_EQ(TopMarks(), marks) << "the marks stop with play";
    EXPECT_GT((Crate().position().x - x) * c.sign, 0.2f) << "the belt still carries";
    // The lookups search the whole scene, so this level must be gone before the next case loads
    // its own belt and crate.
    scene().Destroy(game->current->gameObject());
    Step();
  }
}

TEST_F(ConveyorAndFanTest, TheFanLiftsWhatIsInItsStreamOncePlayStarts) {
  Level("[" + std::string(kGround) + R"(,
      {"template": "Templates/Fan", "position": [0, -3.4]},
      {"template": "Templates/Crate", "position": [0, -1.0]},
      {"name": "Aside", "template": "Templates/Crate", "position": [3, -1.0]}])");
  auto& fan = *scene().FindObjectOfType<FanObject>();
  EXPECT_FALSE(fan.effector2D->enabled());
  EXPECT_FALSE(fan.airStream->isEmitting());
  Play();
  EXPECT_TRUE(fan.airStream->isEmitting()) << "the air is seen to blow";
  StepSeconds(1.0f);
  EXPECT_GT(Crate().position().y, -1.0f) << "lifted";
  // Aside starts at the same height but 3 units to the side, so its fall shows that the stream
  // holds up the first crate.
  EXPECT_LT(scene().Find("Aside")->GetComponent<Rigidbody2D>()->position().y, -3.0f) << "out of the stream it falls";
  fan.EndGame();
  StepSeconds(0.5f);
  EXPECT_GT(Crate().position().y, -1.0f) << "the stream blows on after play";
}

}  // namespace
}  // namespace ink
