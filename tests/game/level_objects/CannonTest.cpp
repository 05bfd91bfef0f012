/*
 * Follows a cannon from loading to the effect of its shots. Play starts the firing; a projectile
 * is placed at the muzzle, joins the cannon's pool and is launched a frame later, and one that has
 * been spent is taken again before a new one is made. The tests therefore read the pool both to
 * count projectiles and to inspect a given one. Others check pausing and the end of play, what
 * saws and bombs do to characters, and how a wrongly configured cannon or door reports itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/level_objects/BongBayObject.h"
#include "game/level_objects/CannonObject.h"
#include "game/level_objects/CircleSawObject.h"
#include "tests/game/actors/ActorScene.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

class CannonTest : public test::ActorScene {
 protected:
  // A cannon on the ground, its barrel turned `aim` degrees, with these CannonObject fields.
  LevelManager& CannonLevel(float aim, const std::string& fields = "") {
    // The fields are spliced into the component after its type, so a comma is added when there are
    // some. The aim goes on the Barrel child, leaving the cannon's base upright.
    return Level(fmt::format(R"([{}, {{"template": "Templates/Cannon", "position": [-3, -4],
        "components": [{{"type": "CannonObject"{}}}], "children": [{{"name": "Barrel", "rotation": {}}}]}}])",
                             kGround, fields.empty() ? "" : ", " + fields, aim));
  }
  // A level of this folder's levels/, as a level file holds it.
  LevelManager& LevelFile(const std::string& name) {
    std::ifstream in(test::SourceDir() / "tests/game/level_objects/levels" / name);
    // Level takes a list of objects, so the file's "children" array is pulled out and turned back
    // into text.
    return Level(nlohmann::json::parse(in)["children"].dump());
  }
  CannonObject& Cannon() { return *scene().FindObjectOfType<CannonObject>(); }
  // Counts the projectiles made, not the shots fired: a shot that reuses a spent one leaves this
  // number as it was.
  size_t Fired() { return Cannon().objectBasePool.size(); }
  ObjectBase& Shot(size_t i) { return *Cannon().objectBasePool.at(i); }
  Rigidbody2D& Body(size_t i) { return *Shot(i).GetComponent<Rigidbody2D>(); }
  Vector3 MuzzleAt() { return Cannon().shootPos->position(); }
};

TEST_F(CannonTest, TheFirstShotLeavesAsPlayStartsAlongTheMuzzleAndTheNextJustOverHalfASecondLater) {
  // A barrel turned -90 degrees has its up axis along positive x, so the launch speed of 9 should
  // appear in x alone.
  CannonLevel(-90.0f, R"("forceShoot": 9)");
  StepSeconds(1.0f);
  EXPECT_EQ(Fired(), 0u) << "nothing before play";
  // StartGame is called directly so that the checks below see the first shot before any frame is
  // stepped.
  game->StartGame();
  ASSERT_EQ(Fired(), 1u) << "the first shot is fired on the frame play starts";
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "cannon_shot"), clips.end());
  EXPECT_TRUE(Cannon().shootParticle->IsPlaying()) << "the muzzle flashes";
  EXPECT_EQ(Cannon().animator->currentClip(), "shoot") << "the barrel recoils";
  EXPECT_EQ(Shot(0).transform().position(), MuzzleAt());
  EXPECT_FLOAT_EQ(Shot(0).transform().rotation(), -90.0f) << "turned as the muzzle is";
  EXPECT_EQ(Shot(0).transform().parent(), &game->current->transform()) << "discarded with the level";
  Step();
  // The body type and speed are checked after one step, because the shot is placed first and
  // started on the next frame.
  EXPECT_EQ(Body(0).bodyType(), RigidbodyType2D::Dynamic) << "started as play starts it, a frame later";
  EXPECT_NEAR(Body(0).velocity().x, 9.0f, 1e-3f) << "launched along the muzzle's up axis";
  EXPECT_NEAR(Body(0).velocity().y, 0.0f, 1e-3f);
  Step(28);  // 29 frames since the shot: 0.483 s
  EXPECT_EQ(Fired(), 1u);
  // This brings the total to 32 frames, about 0.533 s, so the second shot must fall between 0.483
  // s and here.
  Step(3);
  EXPECT_EQ(Fired(), 2u);
  EXPECT_TRUE(Shot(0).gameObject().activeSelf()) << "a saw that flies on is not taken again";
}

TEST_F(CannonTest, ASpentSawIsFiredAgainFromTheMuzzleAndSetUpAfresh) {
  CannonLevel(0.0f);
  Play();
  StepSeconds(1.1f);
  // Shots at the start and then at intervals of just over half a second put the third slightly
  // after one second.
  ASSERT_EQ(Fired(), 3u);
  auto& saw = static_cast<CircleSawObject&>(Shot(0));
  saw.DeadAction(DieReason::Laser);
  ASSERT_FALSE(saw.gameObject().activeSelf());
  // Waits for slightly more than one interval and stops on the frame the saw comes back, before it
  // can leave the muzzle.
  ASSERT_TRUE(StepUntil([&] { return saw.gameObject().activeSelf(); }, 0.6f));
  EXPECT_EQ(Fired(), 3u) << "reused, not made again";
  EXPECT_EQ(saw.transform().position(), MuzzleAt());
  EXPECT_EQ(Body(0).bodyType(), RigidbodyType2D::Kinematic) << "set up again before it is started";
  Step();
  EXPECT_TRUE(saw.isStarted);
  // Aimed straight up, the saw must rise at exactly the launch speed; speed left from its first
  // flight would change this number.
  EXPECT_NEAR(Body(0).velocity().y, Cannon().forceShoot, 1e-3f) << "launched afresh, not with its old speed";
}

TEST_F(CannonTest, ABombCannonReusesABombOnlyOnceItHasExploded) {
  // Shots two seconds apart against bombs that count for three make the pool overlap: the second
  // shot comes at 2 s, the first bomb goes off at 3 s and the third shot comes at 4 s.
  CannonLevel(-20.0f, R"("canonBulletType": "Bomb", "timeBtwShoot": 2)");
  EXPECT_EQ(Cannon().canonBulletSprite->sprite(), "bomb") << "the barrel shows what it fires";
  Play();
  StepSeconds(2.9f);
  ASSERT_EQ(Fired(), 2u) << "the first bomb is still counting, so the second is new";
  EXPECT_TRUE(Shot(0).gameObject().activeSelf());
  StepSeconds(0.3f);
  EXPECT_FALSE(Shot(0).gameObject().activeSelf()) << "exploded three seconds after its shot";
  // The time is now about 4.2 s, past the third shot. The pool still holds two bombs and the first
  // is active again, so it was reused.
  StepSeconds(1.0f);
  EXPECT_EQ(Fired(), 2u);
  EXPECT_TRUE(Shot(0).gameObject().activeSelf()) << "the third shot took the exploded bomb";
}

TEST_F(CannonTest, NoShotWhileTheGameIsPausedNorAfterPlayEnds) {
  CannonLevel(0.0f);
  Play();
  Time::SetTimeScale(0.0f);
  StepSeconds(2.0f);
  EXPECT_EQ(Fired(), 1u) << "intervals run on game time";
  Time::SetTimeScale(1.0f);
  // Slightly more than one interval: the two seconds spent paused must not have been saved up as
  // shots to fire at once.
  StepSeconds(0.55f);
  EXPECT_EQ(Fired(), 2u);
  game->current->EndGame();
  StepSeconds(1.0f);
  EXPECT_EQ(Fired(), 2u);
  EXPECT_FALSE(Cannon().isStarted);
  // Ending play stops the cannon itself, but the second saw was launched shortly before and is not
  // frozen with it.
  EXPECT_EQ(Body(1).bodyType(), RigidbodyType2D::Dynamic) << "what is in the air flies on";
  EXPECT_GT(Body(1).velocity().magnitude(), 0.0f);
}

TEST_F(CannonTest, ASawKillsTheCharacterItHitsAsSpikesDo) {
  LevelFile("cannon_saw.json");
  Play();
  ASSERT_TRUE(StepUntil([&] { return Character().IsDead(); }, 2.0f));
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  EXPECT_FALSE(Character().gameObject().activeSelf()) << "gone in a puff, as on spikes";
  StepSeconds(1.0f);
  EXPECT_EQ(EventCount("Level_Die_1"), 1);
  // The death is logged under the spikes' reason, so saws have no cause of their own in the
  // events.
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Pike));
}

TEST_F(CannonTest, ALineOverTheCharacterShieldsItFromTheSaws) {
  LevelFile("cannon_saw.json");
  // The arch runs from ground to ground on both sides of the character, and finishing it also
  // starts play.
  DrawLine({{1.5f, -5.45f}, {1.6f, -3.7f}, {2.6f, -3.1f}, {3.6f, -3.7f}, {3.7f, -5.45f}});
  // Long enough for the level's clock to run out, so surviving counts as a win and not merely as
  // not yet being hit.
  StepSeconds(6.5f);
  EXPECT_TRUE(game->isFinishGame) << "the level was not won";
  EXPECT_FALSE(Character().IsDead());
  EXPECT_GE(Fired(), 12u);
}

TEST_F(CannonTest, ACannonBombKillsWhatCanDieWithinItsBlastAndFlingsTheRest) {
  // Two characters and a balloon by the bomb, a ball at its edge, a third character far off.
  Level(std::string("[") + kGround + R"(,
    {"template": "Templates/Wumble", "position": [-0.6, -3.4]},
    {"template": "Templates/Wumble", "position": [0.6, -3.4]},
    {"template": "Templates/Wumble", "position": [-4.5, -3.4]},
    {"name": "Ball", "layer": "Object", "position": [1.6, -3.7],
     "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3}]},
    {"template": "Templates/Balloon", "position": [0, -2.2]},
    {"template": "Templates/CannonBomb", "position": [0, -3.6], "components": [{"type": "BombObject", "countDown": 1}]}])");
  Play();
  // Just before the one-second count ends: the nearby character must still be alive, or the deaths
  // below could have another cause.
  StepSeconds(0.9f);
  EXPECT_FALSE(Character(0).IsDead());
  StepSeconds(0.2f);
  EXPECT_TRUE(Character(0).IsDead());
  EXPECT_TRUE(Character(1).IsDead());
  EXPECT_FALSE(Character(2).IsDead()) << "out of reach";
  // Without the true argument the search skips inactive objects, so finding nothing means the
  // balloon was switched off.
  EXPECT_FALSE(scene().FindObjectOfType<BongBayObject>()) << "the balloon popped";
  auto bodies = scene().FindObjectsOfType<Rigidbody2D>();
  // Picked by name because the line, the characters and other objects may have bodies too.
  auto ball = std::find_if(bodies.begin(), bodies.end(), [](Rigidbody2D* b) { return b->gameObject().name() == "Ball"; });
  ASSERT_NE(ball, bodies.end());
  // The ball stands to the right of the bomb at x 1.6, so it must be thrown towards positive x.
  EXPECT_GT((*ball)->velocity().x, 2.0f) << "flung away";
  EXPECT_FALSE(game->current->allObjectsInGame[0]->gameObject().activeSelf()) << "the bomb is spent";
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "explosion_bomb"), clips.end());
  std::vector<float> smoke = SmokeScales();
  // Scale 1.5 times 1.5, or 2.25, marks the cloud of this bomb apart from the puffs over its
  // victims.
  EXPECT_NE(std::find(smoke.begin(), smoke.end(), 1.5f * 1.5f), smoke.end()) << "the blast's own puff";
  EXPECT_EQ(EventCount("Level_Die_1"), 1) << "one death event for the level";
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Bomb));
}

TEST_F(CannonTest, ACannonOrDoorThatCannotWorkIsReportedAsTheLevelLoadsAndPlaysOnHarmlessly) {
  // Must exist before the level is built, because the warnings are given while it loads.
  LogCapture log;
  Level(std::string("[") + kGround + R"(,
    {"template": "Templates/Cannon", "components": [{"type": "CannonObject", "canonBulletType": "Bomb",
     "canonBullets": ["Templates/Saw"], "timeBtwShoot": 0, "shootPos": null}]},
    {"template": "Templates/Door", "components": [{"type": "DoorInteract", "door": null, "duration": -1}]}])");
  // Comparing the whole list fixes the wording and the order, and also fails if any further
  // warning appears.
  EXPECT_EQ(log.texts(LogLevel::Warning),
            (std::vector<std::string>{"cannon 'Cannon': no projectile template for Bomb; it fires nothing",
                                      "cannon 'Cannon': timeBtwShoot 0 must be above 0 seconds",
                                      "cannon 'Cannon': no shootPos; it fires from its own middle",
                                      "door 'Door': no door to slide", "door 'Door': duration -1 must not be negative"}));
  Play();
  StepSeconds(1.0f);
  // With an interval of 0 and no matching template, a second of play must neither fire nor log an
  // error.
  EXPECT_EQ(Fired(), 0u);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace ink
