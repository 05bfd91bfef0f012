#pragma once

#include <vector>

#include "engine/core/FieldRef.h"
#include "engine/math/Vector2.h"

namespace ink {

// One control point of a spline: a position and two tangents, offsets from the position toward
// the previous point (left) and the next one (right). Zero tangents make straight corners.
struct SplinePoint {
  Vector2 position;
  Vector2 leftTangent;
  Vector2 rightTangent;
  void Reflect(FieldVisitor& v) {
    v.Field("position", position);
    v.Field("leftTangent", leftTangent);
    v.Field("rightTangent", rightTangent);
  }
};

// An ordered list of control points joined by cubic Bezier segments: point i to point i + 1
// through position(i) + rightTangent(i) and position(i + 1) + leftTangent(i + 1). Closed unless
// isOpenEnded. Indices out of range are refused with a warning; reads return the origin.
class Spline {
 public:
  int GetPointCount() const { return static_cast<int>(points_.size()); }
  // Inserts a point before `index` (0..count); tangents start at zero.
  void InsertPointAt(int index, Vector2 position);
  void Clear();

  Vector2 GetPosition(int index) const;
  void SetPosition(int index, Vector2 position);
  Vector2 GetLeftTangent(int index) const;
  void SetLeftTangent(int index, Vector2 tangent);
  Vector2 GetRightTangent(int index) const;
  void SetRightTangent(int index, Vector2 tangent);

  bool isOpenEnded() const { return openEnded_; }
  void SetOpenEnded(bool open);
  // Grows with every change, so shapes built from the spline know to rebuild.
  unsigned version() const { return version_; }

  std::vector<SplinePoint>& points() { return points_; }
  const std::vector<SplinePoint>& points() const { return points_; }
  // After editing points() directly.
  void MarkChanged() { ++version_; }

 private:
  bool Check(int index, const char* what) const;

  std::vector<SplinePoint> points_;
  bool openEnded_ = false;
  unsigned version_ = 0;
};

}  // namespace ink
