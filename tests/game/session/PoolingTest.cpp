/*
 * Checks how pooled objects are handed out, made on demand and put back, and how an effect is
 * placed and removed after a time. Spawning moves through a pool in order and makes an object when
 * none is left; returning resets that position, so the same objects come out again in the same
 * order.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/Transform.h"
#include "game/session/EffectManager.h"
#include "game/session/PoolingSystem.h"
#include "tests/support/AssetsSandbox.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class PoolingTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    assets_.Use();
    assets_.Write("Templates/Thing", R"({"name": "Thing", "position": [3, 4]})");
    pools_ = &scene().CreateGameObject("Pools").AddComponent<PoolingSystem>();
    // The three prefabs share one template placed at (3, 4), so any other position after a spawn
    // was set by the pool.
    pools_->beePrefab = Prefab("Templates/Thing");
    pools_->linePrefab = Prefab("Templates/Thing");
    pools_->circleGAPPrefab = Prefab("Templates/Thing");
  }

  test::AssetsSandbox assets_;
  PoolingSystem* pools_ = nullptr;
};

TEST_F(PoolingTest, HandsOutInOrderGrowsOnDemandAndReusesAfterReturn) {
  GameObject* first[3];
  for (auto& b : first) b = pools_->SpawnBee();
  EXPECT_EQ(pools_->pool(TypePool::BEE).count(), 3);
  EXPECT_EQ(first[0]->transform().position(), (Vector3{1000, 1000, 0})) << "new bees wait off screen";
  EXPECT_EQ(first[0]->transform().parent(), &pools_->transform());
  pools_->RePool();
  for (GameObject* b : first) {
    EXPECT_EQ(pools_->SpawnBee(), b) << "same objects, same order";
  }
  EXPECT_EQ(pools_->pool(TypePool::BEE).count(), 3) << "nothing new made";
  // The three bees are in use again, so a fourth request makes exactly one more.
  pools_->SpawnBee();
  EXPECT_EQ(pools_->pool(TypePool::BEE).count(), 4);
}

TEST_F(PoolingTest, ReturnsPutObjectsAwayWhereTheyBelong) {
  GameObject* bee = pools_->SpawnBee();
  GameObject* line = pools_->SpawnLine();
  GameObject* circle = pools_->SpawnCircleGAP();
  EXPECT_EQ(line->transform().localPosition(), (Vector3{3, 4, 0})) << "strokes keep the template's placement";
  // Put under a stroke first, to show that the return takes the circle back to the pool's own
  // transform.
  circle->transform().SetParent(&line->transform());
  circle->transform().SetLocalPosition({1, 1, 0});

  pools_->RePoolCircles();
  EXPECT_FALSE(circle->activeSelf());
  EXPECT_EQ(circle->transform().parent(), &pools_->transform());
  // RePoolCircles leaves circles at the origin, whereas RePool below parks them at (100, 100) with
  // the rest.
  EXPECT_EQ(circle->transform().position(), Vector3::zero());
  EXPECT_TRUE(line->activeSelf()) << "strokes and bees untouched";
  EXPECT_TRUE(bee->activeSelf());
  EXPECT_EQ(pools_->pool(TypePool::CIRCLE).index(), 0);

  pools_->RePool();
  for (GameObject* o : {bee, line, circle}) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), (Vector3{100, 100, 0}));
    EXPECT_EQ(o->transform().parent(), &pools_->transform());
  }
}

TEST_F(PoolingTest, SmokePuffIsPlacedScaledAndGoneAfterFourSeconds) {
  auto& effects = scene().CreateGameObject("Effects").AddComponent<EffectManager>();
  effects.khoiEffect = Prefab("Templates/Thing");
  // The z of 5 becomes 0, and the single scale value applies to all three axes.
  effects.SpawnEffect({2, -1, 5}, 3.0f);
  GameObject* puff = scene().Find("Thing");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->transform().position(), (Vector3{2, -1, 0}));
  EXPECT_EQ(puff->transform().localScale(), (Vector3{3, 3, 3}));
  StepSeconds(3.9f);
  EXPECT_NE(scene().Find("Thing"), nullptr);
  // Brings the total to 4.1 s, just past the puff's life of four seconds.
  StepSeconds(0.2f);
  EXPECT_EQ(scene().Find("Thing"), nullptr);
}

}  // namespace
}  // namespace ink
