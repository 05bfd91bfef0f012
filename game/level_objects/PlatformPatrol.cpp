/*
 * Drives a body between stored marker positions by setting its velocity afresh each frame. Start
 * and StartGame both copy the markers into wayPoints, which Update follows through indexWayPoint
 * and direction. EndGame zeroes the velocity and clears isStarted, so Update no longer steers.
 */
#include "game/level_objects/PlatformPatrol.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace ink {

void PlatformPatrol::TakeWayPoints() {
  wayPoints.clear();
  for (const Ref<Transform>& point : patrolPoints) {
    // Empty references are skipped, so wayPoints can be shorter than patrolPoints; indexWayPoint
    // counts in wayPoints.
    if (Transform* t = point.get()) wayPoints.push_back(t->position());
  }
}

void PlatformPatrol::Start() {
  isStarted = false;
  TakeWayPoints();
  if (Rigidbody2D* body = contentTrans.get()) body->SetVelocity(Vector2::zero());
  if (LineRenderer* line = rayLr.get()) {
    line->SetUseWorldSpace(true);
    line->SetPositions(wayPoints);
  }
}

void PlatformPatrol::StartGame() {
  isStarted = true;
  TakeWayPoints();
}

void PlatformPatrol::EndGame() {
  isStarted = false;
  if (Rigidbody2D* body = contentTrans.get()) {
    body->SetVelocity(Vector2::zero());
    body->SetAngularVelocity(0.0f);
  }
}

void PlatformPatrol::Update() {
  Rigidbody2D* body = contentTrans.get();
  if (!isStarted || !body || wayPoints.empty()) return;
  const int count = static_cast<int>(wayPoints.size());
  // The index can come from the level file and the list may have lost entries, so it is brought
  // into range before use.
  if (indexWayPoint < 0 || indexWayPoint >= count) indexWayPoint = 0;
  const Vector3& target = wayPoints[static_cast<size_t>(indexWayPoint)];
  Vector2 toTarget = Vector2(target.x, target.y) - body->position();
  body->SetVelocity(toTarget.normalized() * speedMove);
  if (toTarget.magnitude() >= ARRIVE_DISTANCE) return;
  // With three markers and the defaults, reaching 0 gives -1, which becomes index 1 with direction
  // -1; then 2; then 3, which is put back to 2 with direction 1.
  indexWayPoint += direction == -1 ? 1 : -1;
  if (indexWayPoint >= count) {
    direction = 1;
    indexWayPoint = count - 1;
  } else if (indexWayPoint < 0) {
    indexWayPoint = count > 1 ? 1 : 0;
    direction = -1;
  }
}

void PlatformPatrol::Reflect(FieldVisitor& v) {
  v.Field("patrolPoints", patrolPoints);
  v.Field("contentTrans", contentTrans);
  v.Field("rayLr", rayLr);
  v.Field("indexWayPoint", indexWayPoint);
  v.Field("direction", direction);
  v.Field("speedMove", speedMove);
}

INK_REGISTER_COMPONENT(PlatformPatrol)

}  // namespace ink
