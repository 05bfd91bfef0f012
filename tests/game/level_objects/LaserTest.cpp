/*
 * Tests the laser's beam and the button that switches lasers, in levels put together from JSON
 * pieces. The first test measures how far the beam reaches as a drawn line and a falling crate
 * cross it. The second checks whom the beam kills once play starts and what is reported and shown.
 * The third lets a crate press a button and checks that its lasers swap state once and then stay
 * so.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level_objects/LaserButtonObject.h"
#include "game/level_objects/LaserObject.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class LaserTest : public test::ActorScene {
 protected:
  // The ground comes first, so each piece needs just a comma before it; one piece may itself hold
  // several objects.
  static std::string LevelOf(std::initializer_list<std::string> objects) {
    std::string list = "[" + std::string(kGround);
    for (const std::string& o : objects) list += ", " + o;
    return list + "]";
  }
  // A laser at `at` firing to the right, named `name`.
  static std::string LaserAt(Vector2 at, const char* name = "Laser", const char* type = "IsShoot") {
    // The name is used as both id and name: buttons in the JSON refer to the id, while the tests
    // search the scene by name.
    return fmt::format(R"({{"id": "{0}", "name": "{0}", "template": "Templates/Laser", "position": [{1}, {2}],
                            "components": [{{"type": "LaserObject", "typeLaser": "{3}"}}]}})",
                       name, at.x, at.y, type);
  }
  LaserObject& Laser(const char* name = "Laser") { return *scene().Find(name)->GetComponent<LaserObject>(); }
  // Where the beam of a laser at x ends, world x, from what it draws and its collider.
  static float BeamEndX(LaserObject& laser) {
    // Point 1 is the far end of the beam. It is local to the line, so it is transformed before
    // being compared with world positions.
    float drawn = laser.laserLine->transform().TransformPoint(laser.laserLine->GetPosition(1)).x;
    Vector2 edge = laser.laserCollider->points().back();
    EXPECT_NEAR(laser.laserLine->GetPosition(1).x, edge.x, 1e-4f) << "the collider follows the beam";
    return drawn;
  }
  // The beam leaves the housing this far right of the laser's position.
  static constexpr float kMuzzle = 0.6f;
};

TEST_F(LaserTest, TheLineShortensTheBeamUntilItFallsAwayAndAFallingCrateShortensItAsItPasses) {
  // No bounds: with nothing in the way the beam reaches its full length.
  Level(LevelOf({LaserAt({-4.4f, 0.0f}), R"({"template": "Templates/DisappearPlatform", "position": [2.0, 2.0]},
                                           {"template": "Templates/Crate", "position": [2.0, 2.6]})"}));
  LaserObject& laser = Laser();
  Step();
  EXPECT_FLOAT_EQ(laser.distance, LaserObject::BEAM_LENGTH);
  // The end is the laser's x plus the muzzle offset plus the distance, since distance is measured
  // from the muzzle and not from the laser's position.
  EXPECT_NEAR(BeamEndX(laser), -4.4f + kMuzzle + LaserObject::BEAM_LENGTH, 1e-3f);

  // A stroke across the beam at x 0 starts play; it ends the beam at its near side.
  DrawLine({{0.0f, 1.2f}, {0.0f, -1.2f}});
  Step();
  // From the muzzle at -3.8 to the stroke's middle at 0 is 3.8, so the beam must stop between 3.5
  // and 3.8; the 0.3 allows for half the stroke's thickness.
  EXPECT_LT(laser.distance, 4.4f - kMuzzle);
  EXPECT_GT(laser.distance, 4.4f - kMuzzle - 0.3f);
  EXPECT_NEAR(BeamEndX(laser), -4.4f + kMuzzle + laser.distance, 1e-3f);

  // The crate's shelf went at play; it falls through the beam beyond the line, which falls too.
  float shortestBeyondLine = LaserObject::BEAM_LENGTH;
  float longest = 0.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // Frames in which the line still stops the beam, at less than 3.8, are left out, so the
    // minimum can only come from something further along.
    if (laser.distance > 4.4f) shortestBeyondLine = std::min(shortestBeyondLine, laser.distance);
    longest = std::max(longest, laser.distance);
  }
  // The crate's middle is 2 + 4.4 - 0.6 = 5.8 from the muzzle, so a cut at its near side falls
  // below that. Had nothing cut the beam, the minimum would still be BEAM_LENGTH.
  EXPECT_LT(shortestBeyondLine, 2.0f + 4.4f - kMuzzle) << "the crate cut the beam as it fell";
  EXPECT_FLOAT_EQ(laser.distance, LaserObject::BEAM_LENGTH) << "both lie on the ground now";
  EXPECT_FLOAT_EQ(longest, LaserObject::BEAM_LENGTH);
}

TEST_F(LaserTest, OncePlayStartsTheBeamKillsWhatCarriesTheMarkAndACharacterLosesTheLevel) {
  Level(LevelOf({LaserAt({-4.4f, -3.3f}), R"({"template": "Templates/Wumble", "position": [2.5, -3.4]},
                                            {"name": "Stray bee", "template": "Templates/Bee", "position": [-1.0, -3.3]},
                                            {"name": "Ball", "layer": "Bee", "position": [-2.5, -3.3],
                                             "components": [{"type": "CircleCollider2D", "radius": 0.3}]})"}));
  // The references are taken before play, so the same objects can be asked about after the beam
  // has hit them.
  Ref<GameObject> bee = scene().Find("Stray bee");
  Ref<GameObject> ball = scene().Find("Ball");
  ASSERT_TRUE(bee && ball);
  StepSeconds(1.0f);
  EXPECT_TRUE(Character().gameObject().activeSelf()) << "harmless until play";
  EXPECT_TRUE(bee->activeSelf());
  // Counted before play, so that smoke already in the scene is not taken for the beam's.
  size_t puffsBefore = SmokeScales().size();

  Play();
  Step();
  EXPECT_FALSE(bee->activeSelf());
  // The ball shares the bee's layer and stands nearer the laser, yet it survives and the bee and
  // character behind it are still hit. The layer alone does not kill, and the ball does not block
  // the beam.
  EXPECT_TRUE(ball->activeSelf()) << "unmarked, it is not harmed";
  EXPECT_TRUE(Character().IsDead());
  EXPECT_FALSE(Character().gameObject().activeSelf()) << "a character hit vanishes";
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  ASSERT_EQ(EventCount("Level_Die_1"), 1);
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Laser));
  std::vector<float> puffs = SmokeScales();
  EXPECT_GT(puffs.size(), puffsBefore);
  // The two scales tell the kills apart: one puff is sized for the character, the other for the
  // bee.
  EXPECT_NE(std::ranges::find(puffs, LaserObject::CHARACTER_SMOKE_SCALE), puffs.end());
  EXPECT_NE(std::ranges::find(puffs, LaserObject::SMOKE_SCALE), puffs.end());
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::ranges::find(clips, "explosion_death"), clips.end());
}

TEST_F(LaserTest, AButtonTogglesItsLasersOncePerLevelAndBeesTheMapAndBlocksNeverPressIt) {
  // The lasers start in opposite states, so one press must turn one off and the other on. The null
  // between them must be passed over without keeping the press from the second laser.
  Level(LevelOf({LaserAt({-4.4f, 2.0f}, "On"), LaserAt({-4.4f, 4.0f}, "Off", "IsNotShoot"),
                 R"({"name": "Button", "template": "Templates/LaserButton", "position": [0, -4],
                     "components": [{"type": "LaserButtonObject", "objectInteractWhenActive": ["On", null, "Off"]}]},
                    {"template": "Templates/Crate", "position": [0, -1]})"}));
  LaserObject& on = Laser("On");
  LaserObject& off = Laser("Off");
  LaserButtonObject& button = *scene().Find("Button")->GetComponent<LaserButtonObject>();
  Step();
  EXPECT_TRUE(on.laserLine->gameObject().activeSelf());
  EXPECT_FALSE(off.laserLine->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(button.congtacSpr->localPosition().y, LaserButtonObject::CAP_UP);

  for (const char* tag : {"Bee", "Map", "Crackable"}) {
    GameObject& toucher = scene().CreateGameObject(tag);
    toucher.SetTag(tag);
    // The handler is called directly, so only the tag can decide the result, not where the toucher
    // lies.
    button.OnTriggerEnter2D(toucher.AddComponent<CircleCollider2D>());
    EXPECT_FALSE(button.isPressed) << tag;
  }

  Play();  // the crate falls onto the button
  ASSERT_TRUE(StepUntil([&] { return button.isPressed; }, 2.0f));
  Step();
  EXPECT_EQ(on.typeLaser, TypeLaser::IsNotShoot);
  EXPECT_FALSE(on.laserLine->gameObject().activeSelf());
  EXPECT_EQ(off.typeLaser, TypeLaser::IsShoot);
  EXPECT_TRUE(off.laserLine->gameObject().activeSelf());
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::ranges::find(clips, "laser_button"), clips.end());
  // The cap takes time to sink, so its height is read a little after the press.
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(button.congtacSpr->localPosition().y, LaserButtonObject::CAP_DOWN);

  // Another body on it changes nothing.
  GameObject& second = scene().CreateGameObject("Second");
  // A second toggle would return both lasers to their starting states, so unchanged types show
  // that the press was ignored.
  button.OnTriggerEnter2D(second.AddComponent<CircleCollider2D>());
  Step();
  EXPECT_EQ(on.typeLaser, TypeLaser::IsNotShoot);
  EXPECT_EQ(off.typeLaser, TypeLaser::IsShoot);
}

}  // namespace
}  // namespace ink
