/*
 * Checks that layers mean the same to physics, path finding and prefab files. One test builds
 * colliders, lets a grid graph scan them through an obstacle source, then asks for the nearest
 * node at chosen points. The other loads prefabs from JSON that refer to layers by name. Both
 * depend on the fixture, which names layers 8 and 9 before the test body runs, since the masks
 * look them up by those names.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsObstacleSource.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

class BridgeTest : public test::PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    PhysicsLayers::SetName(8, "Map");
    PhysicsLayers::SetName(9, "Line");
  }
  // The names are set through static calls, not on the scene, so both slots are written again here
  // before the next test.
  void TearDown() override {
    PhysicsLayers::SetName(8, "");
    PhysicsLayers::SetName(9, "");
    PhysicsScene::TearDown();
  }
};

TEST_F(BridgeTest, TheScanSeesSolidCollidersOnTheMaskedLayersOnly) {
  GameObject& wall = Ground({0, 0}, {1, 4}, "Wall");
  wall.SetLayer(8);
  GameObject& ball = Ball({3, 0}, 0.5f, "Ball");
  ball.SetLayer(9);
  // On a masked layer, so only its trigger flag can keep it from blocking; the box on layer 5 is
  // the reverse, solid but outside the mask.
  GameObject& zone = Ground({-3, 0}, {1, 1}, "Zone");
  zone.SetLayer(8);
  zone.GetComponent<Collider2D>()->SetIsTrigger(true);
  GameObject& other = Ground({0, 3}, {1, 1}, "Other");
  other.SetLayer(5);

  PhysicsObstacleSource source(world());
  GameObject& holder = scene().CreateGameObject("Graph");
  auto& graph = holder.AddComponent<GridGraph>();
  graph.FitToView({0, 0}, {10, 10}, 0.0f);
  graph.obstacleMask = static_cast<int>(LayerMask::FromNames({"Map", "Line"}).value);
  graph.SetObstacleSource(&source);
  ASSERT_TRUE(graph.Scan());

  auto walkableAt = [&](Vector2 p) {
    NodeInfo n = graph.GetNearest(p);
    return (n.position - p).magnitude() < graph.nodeSize;  // the nearest walkable node is right there
  };
  EXPECT_FALSE(walkableAt({0, 1})) << "inside the wall";
  EXPECT_FALSE(walkableAt({3, 0})) << "inside the ball";
  EXPECT_TRUE(walkableAt({-3, 0})) << "triggers do not block";
  EXPECT_TRUE(walkableAt({0, 3})) << "another layer does not block";
}

TEST_F(BridgeTest, FilesNameLayersAndMasks) {
  LoadError error;
  GameObject* made = PrefabLoader::InstantiateJson(
      nlohmann::json::parse(R"({"name": "Ground", "layer": "Map", "components": [{"type": "AreaEffector2D", "colliderMask": ["Map", "Line"]}]})"),
      "test", scene(), {}, error);
  ASSERT_NE(made, nullptr) << error.ToString();
  EXPECT_EQ(made->layer(), 8);
  EXPECT_EQ(made->GetComponent<AreaEffector2D>()->colliderMask(), LayerMask::FromNames({"Map", "Line"}));
  // One unknown name fails the whole load: the result is null and the error tells which field held
  // it.
  made = PrefabLoader::InstantiateJson(
      nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "AreaEffector2D", "colliderMask": ["Sky"]}]})"),
      "test", scene(), {}, error);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(error.field, "colliderMask");
  EXPECT_NE(error.message.find("unknown layer 'Sky'"), std::string::npos);
}

}  // namespace
}  // namespace ink
