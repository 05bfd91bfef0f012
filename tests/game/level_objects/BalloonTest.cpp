/*
 * Runs a balloon roped to a crate through its life: held before play, lifting during play, popped
 * by a hazard, or left without its load. The level is built from JSON, and the helpers find the
 * balloon in the scene, then reach the crate through the balloon's hinge joint and the rope's end
 * through its line renderer. Hazards are mostly simulated by handing the trigger callback a
 * collider with a chosen tag; the last test lets physics carry the balloon into real spikes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level_objects/BongBayObject.h"
#include "tests/game/actors/ActorScene.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

class BalloonTest : public test::ActorScene {
 protected:
  // A crate on the ground carried by a balloon on its rope.
  LevelManager& BalloonLevel() {
    // The joint names the crate by its "id", so the two must keep the same string. The crate
    // starts resting on the ground, which lets the first test tell lifting from falling.
    return Level(std::string("[") + kGround + R"(,
      {"id": "load", "template": "Templates/Crate", "position": [2, -3.53]},
      {"template": "Templates/Balloon", "position": [2, -0.86],
       "components": [{"type": "HingeJoint2D", "connectedBody": "load"}]}])");
  }
  // The true argument includes inactive objects, so the balloon can still be inspected after it
  // pops and is switched off.
  BongBayObject& Balloon() { return *scene().FindObjectOfType<BongBayObject>(true); }
  Rigidbody2D& Load() { return *Balloon().joint->connectedBody(); }
  // Where the rope ends, in the world.
  Vector3 RopeEnd() {
    // Point 1 of the rope is stored in the rope's own space and has to be transformed before it
    // can be compared with the crate's world position.
    LineRenderer& rope = *Balloon().rope;
    return rope.transform().TransformPoint(rope.GetPosition(1));
  }
  // Calls the callback directly with a new tagged collider, so the result depends on the tag and
  // not on where the objects stand.
  void Enter(const char* tag) {
    GameObject& by = scene().CreateGameObject("Enterer");
    by.SetTag(tag);
    Balloon().OnTriggerEnter2D(by.AddComponent<BoxCollider2D>());
  }
};

TEST_F(BalloonTest, ItLiftsItsLoadOncePlayLetsItGoAndTheRopeFollowsTheLoad) {
  BalloonLevel();
  StepSeconds(1.0f);
  EXPECT_NEAR(Load().position().y, -3.53f, 1e-3f) << "the crate waits for play";
  EXPECT_NEAR(Balloon().transform().position().y, -0.86f, 0.05f) << "held on its rope";
  EXPECT_LT(Vector3::Distance(RopeEnd(), Load().transform().position()), 1e-3f);
  Play();
  StepSeconds(1.5f);
  EXPECT_GT(Load().position().y, -2.5f) << "lifted";
  EXPECT_LT(Vector3::Distance(RopeEnd(), Load().transform().position()), 1e-3f);
  // Popped, it lets the crate fall.
  Balloon().DeadAction(DieReason::Bomb);
  StepSeconds(0.8f);
  EXPECT_LT(Load().velocity().y, -1.0f);
}

TEST_F(BalloonTest, SpikesPoisonBeesAndTheBoundsPopItWithSmokeAndASound) {
  struct Case {
    const char* tag;
    bool pops;
  };
  // The tags must match the game's spelling exactly, "Posion" included. The last three are things
  // a balloon may touch without popping.
  const Case cases[] = {{"Pike", true},  {"Posion", true}, {"Bee", true},     {"Die_Up", true},
                        {"Die_Down", true}, {"Line", false}, {"Wumble", false}, {"Map", false}};
  for (const Case& c : cases) {
    BalloonLevel();
    // Taken before the pop. The shreds must stay active in the hierarchy while the balloon itself
    // is switched off, so they cannot be left under it.
    ParticleSystem& shreds = *Balloon().popBurst;
    Enter(c.tag);
    EXPECT_EQ(!Balloon().gameObject().activeSelf(), c.pops) << c.tag;
    EXPECT_EQ(shreds.IsPlaying() && shreds.gameObject().activeInHierarchy(), c.pops) << c.tag << ": shreds fly on";
    EXPECT_EQ(!Balloon().joint->enabled(), c.pops) << c.tag << ": the load goes free";
    std::vector<std::string> clips = GameplayClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "balloon_pop"), c.pops ? 1 : 0) << c.tag;
    std::vector<float> smoke = SmokeScales();
    EXPECT_EQ(std::count(smoke.begin(), smoke.end(), BongBayObject::POP_SMOKE_SCALE), c.pops ? 1 : 0) << c.tag;
    Balloon().DeadAction(DieReason::Laser);  // a popped balloon stays popped: one puff, one pop
    // Removes this case's level, so the next case's search finds the new balloon and not this one.
    scene().Destroy(game->current->gameObject());
    StepSeconds(4.5f);  // the puffs and the sound go
  }
}

TEST_F(BalloonTest, WithItsLoadGoneTheRopeHidesAndTheBalloonFloatsOn) {
  BalloonLevel();
  Play();
  // Switches the load off without destroying it, so the joint still has a body to point at but
  // nothing to carry.
  Load().gameObject().SetActive(false);
  StepSeconds(0.5f);
  EXPECT_FALSE(Balloon().rope->gameObject().activeSelf());
  EXPECT_TRUE(Balloon().gameObject().activeSelf());
  EXPECT_GT(Balloon().GetComponent<Rigidbody2D>()->velocity().y, 0.5f) << "rising, no longer held";
}

TEST_F(BalloonTest, CarriedUpIntoSpikesItPopsAndItsCrateFallsBack) {
  std::ifstream in(test::SourceDir() / "tests/game/level_objects/levels/balloon.json");
  Level(nlohmann::json::parse(in)["children"].dump());
  Rigidbody2D& crate = Load();
  // Finishing a line is what starts play here; this one arches from ground to ground, clear of the
  // balloon's column.
  DrawLine({{-2.7f, -5.45f}, {-2.5f, -3.6f}, {-1.2f, -3.1f}, {0.1f, -3.6f}, {0.3f, -5.45f}});
  // The pop is awaited, not timed, because the moment of contact comes out of the simulation.
  ASSERT_TRUE(StepUntil([&] { return !Balloon().gameObject().activeSelf(); }, 4.0f));
  EXPECT_GT(crate.position().y, 0.0f) << "it popped high up, at the spikes";
  StepSeconds(1.0f);
  EXPECT_LT(crate.velocity().y, -1.0f);
}

}  // namespace
}  // namespace ink
