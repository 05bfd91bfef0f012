#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class Collider2D;
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;

// A spider that steals the line. Once play has started it watches along its mouth's up axis, as
// far as radiusEffect; when the line comes into view there it shoots its web: the tip flies out
// at `speed`, drawn as a thread from the spider, and on touching the line pins itself to it with
// a hinge on the line, then flies back to the mouth dragging the line along and stops there,
// leaving the line hanging. A shot that has not touched the line after SHOT_TIMEOUT seconds flies
// back empty and the spider watches again. The end of play does not stop a web on its way; the
// line drops the hinge when it is reset for the next attempt.
class SpiderObject final : public ObjectBase {
 public:
  // Seconds a shot flies out before it gives up and comes back empty.
  static constexpr float SHOT_TIMEOUT = 4.0f;
  // How far ahead of the tip, world units, it feels for the line.
  static constexpr float TIP_REACH = 0.2f;
  // How close to the mouth, local units, the tip counts as home.
  static constexpr float HOME_DISTANCE = 0.1f;

  // The web's tip, moved by its velocity (a kinematic body, a sibling of the mouth).
  Ref<Rigidbody2D> netJoint;
  // The mouth: its up axis is the watched direction, and the tip comes back to it.
  Ref<Transform> hitPoint;
  // The thread, drawn in its own space from its origin to the tip.
  Ref<LineRenderer> lineRenderer;
  bool isStarted = false;
  // How far the spider sees the line, world units.
  float radiusEffect = 5.0f;
  // Where the line is recognised; must hold the line's layer.
  LayerMask lineMask;
  bool isConnected = false;
  bool isRecognizeLine = false;
  bool isFinished = false;
  // The hinge pinned on the line.
  Ref<HingeJoint2D> jointTargetObj;
  Ref<SkeletonAnimation> anim;
  std::string idleAnim = "idle";
  std::string foundLineAnim = "found_line";
  // World units per second of the tip, out and back.
  float speed = 3.0f;
  // Seconds spent shooting.
  float timeControl = 0.0f;
  bool isMovingFirst = false;
  bool isMovingSecond = false;

  // The web is in, hidden, and the spider idles.
  void Start() override;
  // The spider watches from now on.
  void StartGame() override { isStarted = true; }
  // A web on its way goes on.
  void EndGame() override {}

  // File fields: netJoint, hitPoint, lineRenderer, radiusEffect, lineMask, anim, idleAnim,
  // foundLineAnim, speed.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void Watch();
  void Shoot();
  void PullBack();
  void Attach(Collider2D& line, Vector2 at);
  // Tip and thread in, hidden, the tip at the mouth and turned the way it looks.
  void ReelIn();
  void ShowWeb(bool shown);
  void Play(const std::string& animation, bool loop);
};

}  // namespace ink
