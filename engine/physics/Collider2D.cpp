/*
 * Keeps a collider's Box2D fixtures in step with its component state. Attach picks the body,
 * records the placement relative to it and builds the fixtures from the subclass's BuildGeometry;
 * Detach undoes this. A non-null body_ marks the attached state, and most methods do nothing to
 * Box2D without it. Shape edits and relative movement both end in ShapeChanged, which replaces the
 * fixtures, while material and layer changes update them in place.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SurfaceEffector2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/FixtureBuilder.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

using detail::FromB2;
using detail::ToB2;

namespace {

// Compares element by element with a small tolerance, so rounding in the matrix product does not
// count as movement. A NaN element makes the result false.
bool Near(const Affine2D& x, const Affine2D& y) {
  const float e = 1e-5f;
  return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e && std::fabs(x.d - y.d) < e &&
         std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

}  // namespace

Collider2D::~Collider2D() { Detach(); }

void Collider2D::Reflect(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("offset", offset_);
  v.Field("material", material_);
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::FindBody() const { return GetComponentInParent<Rigidbody2D>(); }

Affine2D Collider2D::Placement() const {
  const Affine2D& local = transform().localToWorldMatrix();
  if (!rigidbody_) return local;
  const Transform& t = rigidbody_->transform();
  // The body's matrix is taken with unit scale, so its scale stays in the result and ends up in
  // the shapes. With an unrotated body at (10, 0) and a collider at (12, 0) with world scale 2,
  // the placement is a shift of (2, 0) and a scale of 2.
  return Affine2D::TRS(t.position().xy(), t.rotation(), Vector2::one()).Inverse() * local;
}

void Collider2D::Attach() {
  if (body_) return;
  if (!world_) world_ = scene().GetSystem<PhysicsWorld>();
  if (!world_) {
    if (!missingWorldReported_) {
      Log::Error("collider on '{}': scene '{}' has no PhysicsWorld, so it collides with nothing", name(),
                 scene().name());
      missingWorldReported_ = true;
    }
    return;
  }
  Rigidbody2D* rb = FindBody();
  b2Body* body = rb ? rb->EnsureBody() : world_->state().ground();
  // Nothing has been recorded yet, so the collider simply stays detached and a later Attach can
  // try again.
  if (!body) return;
  rigidbody_ = rb;
  body_ = body;
  placement_ = Placement();
  transform_ = &transform();
  syncedVersion_ = transform_->version();
  layer_ = gameObject().layer();
  layerListener_ = gameObject().onLayerChanged.Subscribe([this] { OnLayerChanged(); });
  SurfaceEffector2D* surface = GetComponent<SurfaceEffector2D>();
  SetSurface(surface && surface->isActiveAndEnabled() ? surface : nullptr);
  CreateFixtures();
  world_->state().AddCollider(*this);
  if (rb) rb->Attach(*this);
}

void Collider2D::Detach() {
  // Disabling, destroying and the destructor all come here; after the first, body_ is null and the
  // rest return.
  if (!body_) return;
  // Must come while body_ is still set, since the fixtures are destroyed through it.
  DestroyFixtures();
  gameObject().onLayerChanged.Unsubscribe(layerListener_);
  world_->state().RemoveCollider(*this);
  Rigidbody2D* rb = rigidbody_;
  rigidbody_ = nullptr;
  body_ = nullptr;
  // Told last, through a saved pointer, when this collider already counts as detached.
  if (rb) rb->Detach(*this);
}

void Collider2D::CreateFixtures() {
  ColliderGeometry geometry;
  BuildGeometry(geometry);
  // A refusal leaves fixtures_ empty but the collider attached, so a later shape or placement
  // change gets another try.
  if (std::string problem = detail::FixtureBuilder::Refusal(geometry, placement_); !problem.empty()) {
    WarnOnce(problem + "; the collider is left out");
    return;
  }
  fixtures_ = detail::FixtureBuilder::Build(*body_, *this, geometry, placement_, material_, isTrigger_);
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::ShapeChanged() {
  // A detached collider needs no work: Attach builds from the current fields.
  if (!body_) return;
  DestroyFixtures();
  CreateFixtures();
  if (rigidbody_) rigidbody_->RefreshMass();
}

bool Collider2D::SyncPlacement() {
  unsigned version = transform_->version();
  if (version == syncedVersion_) return true;
  // Returns before syncedVersion_ is updated, so the change still counts as unhandled until the
  // collider is attached again.
  if (FindBody() != rigidbody_) return false;
  syncedVersion_ = version;
  Affine2D now = Placement();
  // A collider carried along by its body gets a new version but the same relative placement, and
  // keeps its fixtures and their contacts.
  if (!Near(now, placement_)) {
    placement_ = now;
    ShapeChanged();
  }
  return true;
}

void Collider2D::Refilter() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::OnLayerChanged() {
  layer_ = gameObject().layer();
  Refilter();
}

void Collider2D::SetSurface(SurfaceEffector2D* surface) {
  surface_ = surface;
  // Attach tells the world when the collider joins it.
  if (surface && world_) world_->state().AddSurface();
}

void Collider2D::WarnOnce(std::string_view problem) {
  // One flag covers every kind of problem, so after the first warning a different one is not
  // logged either.
  if (warned_) return;
  warned_ = true;
  Log::Warning("collider on '{}': {}", name(), problem);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  for (b2Fixture* f : fixtures_) detail::FixtureBuilder::ApplyMaterial(*f, material);
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
  if (fixtures_.empty()) return position;
  b2DistanceInput input;
  b2Vec2 p = ToB2(position);
  // The position becomes a one-point proxy of zero radius in world space, so each distance is from
  // the shape to that point.
  input.proxyB.Set(&p, 1, 0.0f);
  input.transformA = body_->GetTransform();
  input.transformB.SetIdentity();
  input.useRadii = false;
  float best = std::numeric_limits<float>::max();
  Vector2 nearest = position;
  for (b2Fixture* f : fixtures_) {
    input.proxyA.Set(f->GetShape(), 0);
    b2SimplexCache cache;
    // An empty cache makes Box2D start afresh; it must not carry over between fixtures with
    // different shapes.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    // Circles are a centre and a radius to Box2D; polygons only carry a thin skin, ignored here.
    float radius = f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : 0.0f;
    float gap = out.distance - radius;
    // Inside or on one fixture is inside the collider, so the others need no look.
    if (gap <= 0.0f) return position;
    if (gap < best) {
      best = gap;
      b2Vec2 toward = p - out.pointA;
      toward.Normalize();
      // For a circle of radius 0.5 at the origin and a position of (2, 0), the distance is 2, the
      // gap 1.5 and the result (0.5, 0).
      nearest = FromB2(out.pointA + radius * toward);
    }
  }
  return nearest;
}

}  // namespace ink
