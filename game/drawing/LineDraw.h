#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ink {

class CircleCollider2D;
class LineCollision;
class LineRenderer;
class Rigidbody2D;

// The pooled stroke object: the points the player drew (in the object's own space, depth 0),
// their line renderer, and the body they become when the finger is lifted. While drawn the object
// sits at the world origin unturned, kinematic and without an outline collider, so its own space
// is the world's. World units throughout; main thread only.
class LineDraw final : public Behaviour {
 public:
  // Fraction of a segment at which a finished stroke's corners are flanked by extra points.
  static constexpr float kCornerFraction = 0.0001f;

  // Draws the stroke; its start width is the stroke's thickness.
  Ref<LineRenderer> lineRenderer;
  std::vector<Vector3> listPoints;
  // Always listPoints.size().
  int pointCount = 0;
  // The two end caps of a finished stroke.
  std::vector<Ref<CircleCollider2D>> listCircleGaps;
  Ref<Rigidbody2D> rb2D;
  Ref<Transform> thisTrans;
  Ref<LineCollision> lineCollision;

  // Empty, at the origin, kinematic and still; joints attached by level objects and the end caps
  // are removed.
  void Init();
  // Appends the point when it is farther than the drawer's distancePerPoint from the last one (the
  // first point always). Returns the length added: 0 for the first or a refused point.
  float AddPoint(Vector2 newPos);
  // Writes the newest point only; earlier positions keep what they were given.
  void RenderLine();
  // For n points, 3n - 2: each segment is emitted with a point just after its start and one just
  // before its end, so the renderer draws every segment in its own direction up to the corner.
  static std::vector<Vector3> OptimizeLineRender(std::span<const Vector3> points);
  std::vector<Vector3> GetPositions() const { return listPoints; }
  // The last accepted point; needs at least one.
  Vector2 GetLastPoint() const;
  int GetCountPoint() const { return pointCount; }
  float GetWidth() const;
  // A random stored point where it is now in the world, however the line has moved and turned.
  // Needs at least one point.
  Vector2 GetRandomPos() const;
  // Two points or more whose outline encloses some area; anything less is a tap to the drawer.
  bool CanBecomeBody() const;
  // The finished stroke becomes a dynamic body with its outline, two end caps and the mass of its
  // ink, and is redrawn with sharp corners. Needs two points or more.
  void ActiveLine();
  // Freezes the body where it is: kinematic, no velocity.
  void PauseLine();

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void CacheParts();
  void AddEndCap(Vector3 at);
};

}  // namespace ink
