/*
 * Links the GridGraph on the same object to the scene's physics world. Awake gives the graph a raw
 * pointer to a source that this component owns, and OnDestroy takes the pointer back so the graph
 * does not keep it once the source is gone.
 */
#include "engine/physics/PhysicsObstacleFeed.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/PhysicsObstacleSource.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink {

// Defined here because the header only declares PhysicsObstacleSource, and unique_ptr needs the
// full type to delete it.
PhysicsObstacleFeed::PhysicsObstacleFeed() = default;
PhysicsObstacleFeed::~PhysicsObstacleFeed() = default;

void PhysicsObstacleFeed::Awake() {
  auto* graph = GetComponent<GridGraph>();
  auto* world = scene().GetSystem<PhysicsWorld>();
  if (!graph || !world) {
    Log::Error("obstacle feed on '{}' needs a GridGraph beside it and a PhysicsWorld in its scene", name());
    return;
  }
  source_ = std::make_unique<PhysicsObstacleSource>(*world);
  graph->SetObstacleSource(source_.get());
}

void PhysicsObstacleFeed::OnDestroy() {
  if (auto* graph = GetComponent<GridGraph>()) graph->SetObstacleSource(nullptr);
}

INK_REGISTER_COMPONENT(PhysicsObstacleFeed)

}  // namespace ink
