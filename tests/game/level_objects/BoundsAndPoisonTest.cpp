/*
 * Tests the walls that fit themselves to the camera and the poison that dissolves crates. The
 * walls move after a short delay, so they are checked on both sides of it, and once more with no
 * camera to measure. The poison test drops two identical crates, one into poison and one onto
 * spikes, so the difference in outcome comes from the hazard alone.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/level_objects/BoundGameCollider.h"
#include "game/level_objects/TriggerDeathObject.h"
#include "game/session/EffectManager.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class BoundsAndPoisonTest : public test::LevelObjectScene {};

TEST_F(BoundsAndPoisonTest, TheWallsTakeTheirPlacesFromTheCameraAFifthOfASecondAfterTheStart) {
  // The size fixes the expected places: half the height is 5 and the aspect is 0.8, so half the
  // width is 4. The side walls stand at exactly 4, while the top and bottom stand one unit further
  // out, at 6.
  Screen::SetSize(800, 1000);
  scene().CreateGameObject("Main Camera").AddComponent<Camera>().SetOrthographicSize(5.0f);
  GameObject& bounds = Spawn("Templates/Bounds", {3, 3});
  auto& walls = *bounds.GetComponent<BoundGameCollider>();
  Step(1);
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(walls.up->position().x, 3.0f) << "not yet: still where the template put it";
  StepSeconds(0.1f);
  EXPECT_EQ(walls.up->position(), (Vector3{0, 6, 0}));
  EXPECT_EQ(walls.down->position(), (Vector3{0, -6, 0}));
  EXPECT_EQ(walls.left->position(), (Vector3{-4, 0, 0}));
  EXPECT_EQ(walls.right->position(), (Vector3{4, 0, 0}));
  EXPECT_EQ(walls.down->gameObject().tag(), "Die_Down");
}

TEST_F(BoundsAndPoisonTest, WithoutACameraTheWallsStayAndTheLogSaysWhy) {
  LogCapture log;
  GameObject& bounds = Spawn("Templates/Bounds");
  StepSeconds(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no main camera"));
  // The wall keeps its template offset, so a missing camera leaves usable bounds instead of walls
  // collapsed at the origin.
  EXPECT_EQ(bounds.GetComponent<BoundGameCollider>()->up->localPosition(), (Vector3{0, 10.6f, 0}));
}

TEST_F(BoundsAndPoisonTest, ACrateDissolvesInPoisonWithAPuffAndIgnoresOtherHazards) {
  auto& effects = scene().CreateGameObject("Effects").AddComponent<EffectManager>();
  // The effect manager is built by hand here, so it needs its smoke prefab before the crate can
  // leave a puff.
  effects.khoiEffect = Prefab("Templates/Smoke");
  Spawn("Templates/Poison", {0, 0});
  Spawn("Templates/Spikes", {3, 0});
  GameObject& dissolving = Spawn("Templates/Crate", {0, 2});
  GameObject& spiked = Spawn("Templates/Crate", {3, 2});
  Step(1);
  Gather();
  StartPlay();
  // Steps a frame at a time and stops as soon as the crate goes, at most 120 frames, so its last
  // position can be compared with the puff's.
  for (int frame = 0; frame < 120 && dissolving.activeSelf(); ++frame) Step(1);
  ASSERT_FALSE(dissolving.activeSelf());
  Vector3 where = dissolving.transform().position();
  GameObject* puff = scene().Find("Smoke");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->transform().position(), (Vector3{where.x, where.y, 0}));
  EXPECT_FLOAT_EQ(puff->transform().localScale().x, 1.5f);
  StepSeconds(1.0f);
  EXPECT_TRUE(spiked.activeSelf()) << "only poison dissolves it";
  // Starting from y 2, being below 1 shows that the crate really reached the spikes and survived
  // them.
  EXPECT_LT(spiked.transform().position().y, 1.0f) << "it rests on the spikes";
}

}  // namespace
}  // namespace ink
