/*
 * Pushes the dynamic bodies that overlap this object's colliders with one constant force. Enabling
 * registers the effector with the physics world, and disabling or destruction removes it. Apply
 * works in two phases: it first collects the distinct bodies from all the fixtures, then applies
 * the force to each.
 */
#include "engine/physics/AreaEffector2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

using detail::ColliderOf;

INK_REGISTER_COMPONENT(AreaEffector2D)

AreaEffector2D::~AreaEffector2D() {
  // OnDisable nulls world_, so this removes the effector only if it is still registered.
  if (world_) world_->state().RemoveAreaEffector(*this);
}

void AreaEffector2D::Reflect(FieldVisitor& v) {
  v.Field("forceAngle", forceAngle_);
  v.Field("useGlobalAngle", useGlobalAngle_);
  v.Field("forceMagnitude", forceMagnitude_);
  v.Field("colliderMask", colliderMask_);
}

void AreaEffector2D::OnEnable() {
  world_ = scene().GetSystem<PhysicsWorld>();
  if (world_) world_->state().AddAreaEffector(*this);
}

void AreaEffector2D::OnDisable() {
  if (world_) world_->state().RemoveAreaEffector(*this);
  world_ = nullptr;
}

void AreaEffector2D::Apply() {
  // With forceAngle 90 on an object rotated by 30 degrees the force points at 120 degrees; with
  // useGlobalAngle it stays at 90.
  float degrees = forceAngle_ + (useGlobalAngle_ ? 0.0f : transform().rotation());
  float r = degrees * Mathf::Deg2Rad;
  b2Vec2 force(forceMagnitude_ * std::cos(r), forceMagnitude_ * std::sin(r));
  // Leaving here for a zero force also avoids waking sleeping bodies for nothing, and a NaN or
  // infinite force never reaches Box2D.
  if (!force.IsValid() || force.LengthSquared() == 0.0f) return;
  struct Inside final : b2QueryCallback {
    b2Fixture* area;
    LayerMask mask;
    std::vector<b2Body*> bodies;
    bool ReportFixture(b2Fixture* f) override {
      b2Body* body = f->GetBody();
      // Returning true tells Box2D to go on with the query, so each rejected fixture is merely
      // skipped.
      if (body == area->GetBody() || body->GetType() != b2_dynamicBody || f->IsSensor()) return true;
      Collider2D* c = ColliderOf(f);
      Collider2D* own = ColliderOf(area);
      int layer = c->gameObject().layer();
      if (!mask.Contains(layer) || Physics2D::GetIgnoreLayerCollision(own->gameObject().layer(), layer)) return true;
      if (std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return true;
      // The query matches bounding boxes only, so a fixture near a corner can be reported without
      // touching; the shapes themselves decide.
      if (b2TestOverlap(area->GetShape(), 0, f->GetShape(), 0, area->GetBody()->GetTransform(), body->GetTransform())) {
        bodies.push_back(body);
      }
      return true;
    }
  };
  // One collector over every fixture of the area, so a body inside several is pushed once.
  Inside q;
  q.mask = colliderMask_;
  for (Collider2D* c : gameObject().GetComponents<Collider2D>()) {
    for (b2Fixture* f : c->fixtures_) {
      q.area = f;
      world_->state().world().QueryAABB(&q, f->GetAABB(0));
    }
  }
  // Acting at the centre of mass adds no torque, and the true argument wakes a sleeping body so
  // that it feels the push.
  for (b2Body* b : q.bodies) b->ApplyForceToCenter(force, true);
}

}  // namespace ink
