/*
 * Links the surface effector to the colliders on its own object while it is enabled.
 * ContactTracker::PreSolve follows that link to read the speed and the layer mask during a step.
 * Linking, unlinking and a new speed also wake the bodies in contact.
 */
#include "engine/physics/SurfaceEffector2D.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/B2Convert.h"

namespace ink {

INK_REGISTER_COMPONENT(SurfaceEffector2D)

void SurfaceEffector2D::Reflect(FieldVisitor& v) {
  v.Field("speed", speed_);
  v.Field("colliderMask", colliderMask_);
}

void SurfaceEffector2D::OnEnable() { Link(true); }

void SurfaceEffector2D::OnDisable() { Link(false); }

void SurfaceEffector2D::SetSpeed(float speed) {
  // A NaN or infinite speed would reach the solver as a tangent speed, so the old one stays.
  if (!std::isfinite(speed)) return;
  speed_ = speed;
  WakeTouching();
}

void SurfaceEffector2D::Link(bool on) {
  for (Collider2D* c : gameObject().GetComponents<Collider2D>()) {
    if (on) {
      c->SetSurface(this);
    } else if (c->surface_ == this) {
      c->surface_.reset();
    }
  }
  WakeTouching();
}

void SurfaceEffector2D::WakeTouching() {
  // Bodies resting asleep on the belt must notice that it runs (or stops).
  for (Collider2D* c : gameObject().GetComponents<Collider2D>()) {
    for (b2Fixture* f : c->fixtures_) {
      for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        // The contact list belongs to the whole body, so contacts of its other fixtures are passed
        // over.
        if (contact->GetFixtureA() != f && contact->GetFixtureB() != f) continue;
        e->other->SetAwake(e->other->GetType() != b2_staticBody);
      }
    }
  }
}

}  // namespace ink
