#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class LineRenderer;
class Rigidbody2D;
class Transform;

// A platform that shuttles along a path of markers once play starts: it heads for marker 0 first,
// then runs end to end and back at speedMove, turning when it comes within ARRIVE_DISTANCE of a
// marker. Its body is kinematic, so it carries what stands on it and pushes what is in its way.
// At the last marker it idles one frame before turning back; at marker 0 it turns at once.
class PlatformPatrol final : public ObjectBase {
 public:
  PlatformPatrol() = default;

  // The path in order; at least two.
  std::vector<Ref<Transform>> patrolPoints;
  // The platform's body.
  Ref<Rigidbody2D> contentTrans;
  // The markers' world positions, taken on the first frame and again when play starts.
  std::vector<Vector3> wayPoints;
  // Optional: shows the path through the markers as they stand in the level.
  Ref<LineRenderer> rayLr;
  // The marker headed for.
  int indexWayPoint = 0;
  // 1 while heading down the list, -1 while heading up it.
  int direction = 1;
  bool isStarted = false;
  // World units per second.
  float speedMove = 3.0f;

  // How close to a marker counts as arrived.
  static constexpr float ARRIVE_DISTANCE = 0.3f;

  void Start() override;
  void StartGame() override;
  void EndGame() override;

  // File fields: patrolPoints, contentTrans, rayLr, indexWayPoint, direction, speedMove.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void TakeWayPoints();
};

}  // namespace ink
