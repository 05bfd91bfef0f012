/*
 * Owns the Box2D side of a scene through WorldState and forwards gravity and the fixed step to it,
 * converting vectors on the way.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) {}

// Defined here, where WorldState is a complete type that the unique_ptr can delete.
PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const { return detail::FromB2(state_->world().GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
  state_->world().SetGravity(detail::ToB2(gravity));
  // Sleeping bodies would not notice.
  for (b2Body* b = state_->world().GetBodyList(); b; b = b->GetNext()) b->SetAwake(b->GetType() != b2_staticBody);
}

void PhysicsWorld::FixedStep() { state_->Step(Time::fixedDeltaTime()); }

}  // namespace ink
