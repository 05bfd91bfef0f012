/*
 * Checks a floor switch and the sliding door it drives, from the touch that presses the switch to
 * the door's final position. SwitchLevel links the two by id and hangs a crate over the switch,
 * which falls once play starts. Touch and Enter skip the physics and call the switch's handlers
 * directly, so tag and speed can be chosen freely. Two clocks matter: the cap sinks on real time,
 * the door slides on game time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level_objects/CongTacObject.h"
#include "game/level_objects/DoorInteract.h"
#include "game/level_objects/HazardFaults.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class SwitchAndDoorTest : public test::ActorScene {
 protected:
  // A switch on the ground with a crate just above it that falls when play starts, and the door
  // it drives, 3 long, lying across (0, 0).
  static std::string SwitchLevel(const std::string& doorType, float panelX) {
    // kGround is joined on outside fmt::format, so only the text below needs its braces doubled.
    return "[" + std::string(kGround) + fmt::format(R"(,
    {{"id": "door", "template": "Templates/Door", "position": [0, 0],
     "components": [{{"type": "DoorInteract", "typeDoor": "{}"}}],
     "children": [{{"name": "Panel", "position": [{}, 0]}}]}},
    {{"template": "Templates/Switch", "position": [2, -4],
     "components": [{{"type": "CongTacObject", "objectInteractWhenActive": "door"}}]}},
    {{"template": "Templates/Crate", "position": [2, -3.2]}}])", doorType, panelX);
  }
  CongTacObject& Switch() { return *scene().FindObjectOfType<CongTacObject>(); }
  DoorInteract& Door() { return *scene().FindObjectOfType<DoorInteract>(); }
  // Measured in the door's own space: 0 is shut and -3.3 is open.
  float PanelX() { return Door().door->transform().localPosition().x; }
  float CapY() { return Switch().congtacSpr->localPosition().y; }
  // A touch of the switch's base, or an entry into its area, by a new object with that tag.
  void Touch(const char* tag, Vector2 velocity) {
    GameObject& by = scene().CreateGameObject("Toucher");
    by.SetTag(tag);
    Collider2D& other = by.AddComponent<BoxCollider2D>();
    // Calls the collision handler directly, so the given velocity is exactly what the switch sees;
    // no step is needed.
    Switch().OnCollisionEnter2D(Collision2D(other, *Switch().GetComponent<Collider2D>(), velocity, {}));
  }
  void Enter(const char* tag) {
    GameObject& by = scene().CreateGameObject("Enterer");
    by.SetTag(tag);
    // A trigger entry passes only the collider, with no velocity, which is why speed cannot matter
    // here.
    Switch().OnTriggerEnter2D(by.AddComponent<BoxCollider2D>());
  }
};

TEST_F(SwitchAndDoorTest, ACrateFallingOnTheSwitchSlidesTheDoor) {
  Level(SwitchLevel("Close", 0));
  EXPECT_FLOAT_EQ(Door().sizeX, 3.0f);
  EXPECT_FLOAT_EQ(CapY(), CongTacObject::CAP_RAISED);
  StepSeconds(1.0f);
  EXPECT_FALSE(Switch().isPressed) << "the crate hangs until play starts";
  Play();
  ASSERT_TRUE(StepUntil([&] { return Switch().isPressed; }, 1.0f));
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "door_slide"), clips.end());
  // The slide takes 2 s; the extra 0.1 s leaves room for the last frames.
  StepSeconds(2.1f);
  // The panel moves by its length of 3 and 0.3 more.
  EXPECT_NEAR(PanelX(), -3.3f, 1e-3f);
  EXPECT_NEAR(CapY(), 0.0f, 1e-4f);
}

TEST_F(SwitchAndDoorTest, AnOpenDoorSlidesShutOverTwoSecondsOfGameTime) {
  // "Open" is the state the door starts in, so the panel is placed at -3.3 and the switch brings
  // it back to 0.
  Level(SwitchLevel("Open", -3.3f));
  Play();
  ASSERT_TRUE(StepUntil([&] { return Switch().isPressed; }, 1.0f));
  StepSeconds(1.0f);
  EXPECT_GT(PanelX(), -3.3f);
  EXPECT_LT(PanelX(), -0.1f) << "still on its way after one second";
  StepSeconds(1.1f);
  EXPECT_NEAR(PanelX(), 0.0f, 1e-3f);
}

TEST_F(SwitchAndDoorTest, BeesTheMapAndCrackableBlocksNeverPressItNorSlowTouches) {
  struct Case {
    const char* tag;
    Vector2 velocity;  // a touch; a zero velocity enters the area instead
    bool presses;
  };
  // A touch must be faster than 0.1: (0.06, -0.08) has a length of exactly 0.1 and fails, 0.11
  // passes. The excluded tags fail by either route, even at speed 5.
  const Case cases[] = {
      {"Line", {0.0f, -0.11f}, true},
      {"Wumble", {0.06f, -0.08f}, false},  // exactly 0.1
      {"Line", {}, true},                  // entering the area, at any speed
      {"Bee", {0.0f, -5.0f}, false},
      {"Bee", {}, false},
      {"Map", {0.0f, -5.0f}, false},
      {"Crackable", {}, false},
  };
  for (const Case& c : cases) {
    Level(SwitchLevel("Close", 0));
    if (c.velocity == Vector2::zero()) {
      Enter(c.tag);
    } else {
      Touch(c.tag, c.velocity);
    }
    EXPECT_EQ(Switch().isPressed, c.presses) << c.tag << " " << c.velocity.y;
    StepSeconds(2.1f);
    // The door is checked as well as the flag, so a refused touch must also leave the panel where
    // it was.
    EXPECT_NEAR(PanelX(), c.presses ? -3.3f : 0.0f, 1e-3f) << c.tag;
    // The whole level is removed, and a step taken, so that Switch() and Door() find the next
    // case's objects and not these.
    scene().Destroy(game->current->gameObject());
    Step();
  }
}

TEST_F(SwitchAndDoorTest, ItPressesOnceAndItsCapSinksWhileTheGameIsPausedButTheDoorWaits) {
  Level(SwitchLevel("Close", 0));
  EXPECT_EQ(HazardFaults::Find(scene()), std::vector<std::string>{}) << "a switch with its door is no fault";
  // At scale 0 StepSeconds still passes real time but no game time, which separates the two
  // clocks.
  Time::SetTimeScale(0.0f);
  Enter("Line");
  StepSeconds(0.15f);
  EXPECT_NEAR(CapY(), 0.0f, 1e-4f) << "the cap moves on real time";
  EXPECT_FLOAT_EQ(PanelX(), 0.0f) << "the door moves on game time";
  Time::SetTimeScale(1.0f);
  StepSeconds(2.1f);
  EXPECT_NEAR(PanelX(), -3.3f, 1e-3f);
  // Pressed again, nothing moves: a switch works once.
  Door().door->transform().SetLocalPosition({0, 0, 0});
  Touch("Line", {0, -3});
  Enter("Line");
  StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(PanelX(), 0.0f);
}

TEST_F(SwitchAndDoorTest, ASwitchWithoutADoorOnlyLowersItsCapAndTheLevelToolSaysSo) {
  // Neither object refers to the other, so the fault list has one entry for each side of the
  // missing link.
  Level(std::string("[") + kGround + R"(,
    {"name": "Lone switch", "template": "Templates/Switch", "position": [2, -4]},
    {"name": "Lone door", "template": "Templates/Door", "position": [0, 0]}])");
  Enter("Line");
  StepSeconds(2.1f);
  EXPECT_NEAR(CapY(), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(PanelX(), 0.0f);
  EXPECT_EQ(HazardFaults::Find(scene()),
            (std::vector<std::string>{
                "object 'Test level/Lone switch', component CongTacObject, field objectInteractWhenActive: empty: "
                "the switch drives no door",
                "object 'Test level/Lone door', component DoorInteract, field door: no switch drives it: it never moves"}));
}

}  // namespace
}  // namespace ink
