/*
 * Casts a ray each frame, fits the beam's visuals and collider to where it ends, and kills what
 * lies along it. Update must run in that order: it stores distance, Reach places the end, and
 * KillAlong casts again over the stored distance. typeLaser holds the on or off state, and isStart
 * holds back the killing until play begins.
 */
#include "game/level_objects/LaserObject.h"

#include <unordered_set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level_objects/DeadSimpleImp.h"
#include "game/level_objects/IDead.h"
#include "game/common/SoundManager.h"
#include "game/session/EffectManager.h"
#include "game/session/GameTags.h"

namespace ink {

namespace {

// The shortest beam collider: an edge needs two distinct points, and a beam blocked at its very
// origin still has one.
constexpr float kShortestEdge = 0.001f;

}  // namespace

void LaserObject::Start() {
  isStart = false;
  LineRenderer* beam = laserLine.get();
  centerLinePoint = beam ? &beam->transform() : nullptr;
  // Start may run again, and without clearing each stroke would be listed twice.
  strokes_.clear();
  if (beam) {
    for (LineRenderer* stroke : beam->gameObject().GetComponentsInChildren<LineRenderer>(true)) {
      stroke->SetPositionCount(2);
      // Point 0 stays at the origin for good; Reach moves only point 1.
      stroke->SetPosition(0, Vector3::zero());
      strokes_.emplace_back(stroke);
    }
  }
  colliderPoints.assign({Vector2::zero(), Vector2::zero()});
  ShowBeam(typeLaser == TypeLaser::IsShoot);
}

void LaserObject::ButtonPressedInteract() {
  typeLaser = typeLaser == TypeLaser::IsShoot ? TypeLaser::IsNotShoot : TypeLaser::IsShoot;
  ShowBeam(typeLaser == TypeLaser::IsShoot);
}

void LaserObject::Update() {
  if (typeLaser != TypeLaser::IsShoot) {
    ShowBeam(false);
    // A laser that is off neither casts nor kills.
    return;
  }
  ShowBeam(true);
  Transform* origin = centerLinePoint.get();
  if (!origin) return;
  Vector2 o = origin->position();
  Vector2 r = Vector2(origin->right()).normalized();
  Vector2 end;
  if (RaycastHit2D hit = Physics2D::Raycast(o, r, PhysicsSettings::kMaxRayDistance, laserEndMask)) {
    distance = hit.distance;
    end = hit.point;
  } else {
    distance = BEAM_LENGTH;
    // From (2, 1) pointing right, the open beam ends at (102, 1).
    end = o + r * BEAM_LENGTH;
  }
  // Strokes, glow and collider take local points. With an unscaled beam object at (0, 0) turned 90
  // degrees, a hit at world (0, 5) becomes local (5, 0).
  Reach(origin->InverseTransformPoint({end.x, end.y, 0.0f}));
  if (isStart) KillAlong(o, r);
}

void LaserObject::Reach(Vector2 end) {
  for (const Ref<LineRenderer>& stroke : strokes_) {
    if (stroke) stroke->SetPosition(1, {end.x, end.y, 0.0f});
  }
  if (Transform* glow = beamEnd.get()) glow->SetLocalPosition({end.x, end.y, 0.0f});
  colliderPoints[1] = end.magnitude() < kShortestEdge ? Vector2(kShortestEdge, 0.0f) : end;
  EdgeCollider2D* edge = laserCollider.get();
  // A beam that stands still keeps its shape in the physics world.
  if (edge && edge->points() != colliderPoints) edge->SetPoints(colliderPoints);
}

void LaserObject::KillAlong(Vector2 origin, Vector2 direction) {
  // A victim hit through several of its colliders dies once.
  std::unordered_set<const GameObject*> struck;
  // Limiting the ray to distance spares whatever stands behind the thing that stopped the beam.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, distance, laserKillMask)) {
    if (!hit.collider) continue;
    DeadSimpleImp* marker = hit.collider->gameObject().GetComponentInParent<DeadSimpleImp>();
    if (!marker) continue;
    GameObject& victim = marker->gameObject();
    // The set lasts for one call, so a victim still in the beam next frame is told again, which
    // IDead allows.
    if (!struck.insert(&victim).second) continue;
    bool character = victim.CompareTag(GameTags::WUMBLE);
    if (EffectManager* effects = EffectManager::Instance()) {
      effects->SpawnEffect(victim.transform().position(), character ? CHARACTER_SMOKE_SCALE : SMOKE_SCALE);
    }
    // The character's own death reports the lost level.
    if (IDead* dead = victim.GetComponent<IDead>()) dead->DeadAction(DieReason::Laser);
    // The sound plays for every marked victim, even one without an IDead.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->explosion_death);
    if (character) {
      victim.SetActive(false);
      Log::Info("Chet do: {}", gameObject().name());
    }
  }
}

void LaserObject::ShowBeam(bool shown) {
  LineRenderer* beam = laserLine.get();
  // Update calls this every frame, so SetActive runs only on a real change.
  if (beam && beam->gameObject().activeSelf() != shown) beam->gameObject().SetActive(shown);
}

void LaserObject::OnDisable() {
  // Once disabled, the laser comes back off, and cannot kill until StartGame runs again.
  typeLaser = TypeLaser::IsNotShoot;
  isStart = false;
}

void LaserObject::Reflect(FieldVisitor& v) {
  v.Field("typeLaser", typeLaser);
  v.Field("laserLine", laserLine);
  v.Field("laserEndMask", laserEndMask);
  v.Field("laserKillMask", laserKillMask);
  v.Field("laserCollider", laserCollider);
  v.Field("beamEnd", beamEnd);
}

INK_REGISTER_COMPONENT(LaserObject)

}  // namespace ink
