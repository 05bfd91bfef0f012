/*
 * Checks when a stone kills what it hits, and whom. StoneTest builds a bare stone and calls its
 * collision handler with a chosen impact velocity, so the limit can be tested exactly without
 * simulating a fall. A victim's death shows as its object being switched off. The last test drops
 * the shipped stone templates on crates under real physics, with play started through Gather and
 * StartPlay.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collision2D.h"
#include "game/level_objects/DeadSimpleImp.h"
#include "game/level_objects/StoneObject.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class StoneTest : public test::LevelObjectScene {
 protected:
  void SetUp() override {
    LevelObjectScene::SetUp();
    GameObject& o = scene().CreateGameObject("Stone");
    o.SetTag("Stone");
    // The scene owns both components; these pointers are good for one test, as SetUp makes a new
    // stone each time.
    own_ = &o.AddComponent<CircleCollider2D>();
    stone_ = &o.AddComponent<StoneObject>();
  }
  // Something killable, hit by the stone at `velocity`.
  GameObject& Victim(const std::string& tag) {
    GameObject& o = scene().CreateGameObject("Victim");
    o.SetTag(tag);
    o.AddComponent<BoxCollider2D>();
    o.AddComponent<DeadSimpleImp>();
    return o;
  }
  void Hit(GameObject& victim, Vector2 velocity) {
    // The victim's collider comes first as the other party and the stone's own second. The victim
    // must have a BoxCollider2D, since the result of the lookup is dereferenced.
    stone_->OnCollisionEnter2D(Collision2D(*victim.GetComponent<BoxCollider2D>(), *own_, velocity, {}));
  }

  Collider2D* own_ = nullptr;
  StoneObject* stone_ = nullptr;
};

TEST_F(StoneTest, OnlyABigStoneKillsAndOnlyAboveFive) {
  struct Case {
    bool big;
    Vector2 velocity;
    bool kills;
  };
  // The length of the velocity counts, not the downward part: (3, 4) has length 5 and spares the
  // victim, while (-4, -3.1) has about 5.06 and kills although neither part reaches 5.
  const Case cases[] = {
      {true, {3, 4}, false},       // exactly 5
      {true, {0, -5}, false},      // exactly 5
      {true, {0, -5.01f}, true},
      {true, {-4, -3.1f}, true},
      {false, {0, -50}, false},    // a small stone never kills
      {true, {0.04f, 0}, false},
  };
  for (const Case& c : cases) {
    stone_->isBigStone = c.big;
    // A new victim for each case, as a killed one stays switched off.
    GameObject& victim = Victim("Wumble");
    Hit(victim, c.velocity);
    EXPECT_EQ(!victim.activeSelf(), c.kills) << "big " << c.big << " at " << c.velocity.magnitude();
  }
}

TEST_F(StoneTest, StonesSpikesBombsBeesAndWoodAreNeverHarmed) {
  stone_->isBigStone = true;
  for (const char* tag : {"Stone", "Pike", "Bomb", "Bee", "Wood"}) {
    GameObject& victim = Victim(tag);
    Hit(victim, {0, -30});
    EXPECT_TRUE(victim.activeSelf()) << tag;
  }
  // The same blow on a tag outside the list kills, which shows that it was the tags that spared
  // the others.
  GameObject& other = Victim("Untagged");
  Hit(other, {0, -30});
  EXPECT_FALSE(other.activeSelf());
}

TEST_F(StoneTest, TheKillGoesToTheObjectHitAnActiveChildOrElseAnAncestor) {
  stone_->isBigStone = true;
  // The character's body is hit; what dies is on a child of it.
  GameObject& body = scene().CreateGameObject("Body");
  body.AddComponent<BoxCollider2D>();
  // The sleeping child is created before Heart, so a search that did not skip inactive objects
  // could stop at it and leave Heart alive.
  GameObject& asleep = scene().CreateGameObject("Asleep", &body.transform());
  asleep.AddComponent<DeadSimpleImp>();
  asleep.SetActive(false);
  GameObject& heart = scene().CreateGameObject("Heart", &body.transform());
  heart.AddComponent<DeadSimpleImp>();
  Hit(body, {0, -8});
  EXPECT_FALSE(heart.activeSelf());
  EXPECT_TRUE(body.activeSelf());

  // A limb without a killable child passes the kill to the body it belongs to.
  GameObject& whole = scene().CreateGameObject("Whole");
  whole.AddComponent<DeadSimpleImp>();
  GameObject& limb = scene().CreateGameObject("Limb", &whole.transform());
  limb.AddComponent<BoxCollider2D>();
  Hit(limb, {0, -8});
  EXPECT_FALSE(whole.activeSelf());

  // Nothing killable anywhere: nothing happens.
  GameObject& rock = scene().CreateGameObject("Rock");
  rock.AddComponent<BoxCollider2D>();
  Hit(rock, {0, -8});
  EXPECT_TRUE(rock.activeSelf());
}

using StoneFallTest = test::LevelObjectScene;

TEST_F(StoneFallTest, ABigStoneHangsUntilPlayThenFallsAndCrushesWhatItLandsOn) {
  Ground();
  // Two columns 3 apart, each with a stone 6 above its crate, so the kind of stone is the only
  // difference between them.
  GameObject& crate = Spawn("Templates/Crate", {0, 0});
  GameObject& big = Spawn("Templates/BigStone", {0, 6});
  GameObject& small = Spawn("Templates/Stone", {3, 6});
  GameObject& otherCrate = Spawn("Templates/Crate", {3, 0});
  Step(1);
  // StartPlay calls only what Gather has collected, so the stones must be spawned and active by
  // now.
  Gather();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(big.transform().position().y, 6.0f) << "it hangs until play";
  StartPlay();
  StepSeconds(1.5f);
  EXPECT_FALSE(crate.activeSelf()) << "crushed by the big stone";
  EXPECT_TRUE(otherCrate.activeSelf()) << "a small stone only lands on it";
  // Shows that the small stone really came down, without which the surviving crate would prove
  // nothing.
  EXPECT_LT(small.transform().position().y, 2.0f);
}

}  // namespace
}  // namespace ink
