/*
 * Guards access to the control points by index and counts edits in version_. Setters, getters and
 * insertion check the index first, and a refused edit leaves both the points and the version as
 * they were.
 */
#include "engine/render/Spline.h"

#include "engine/core/Log.h"

namespace ink {

bool Spline::Check(int index, const char* what) const {
  if (index >= 0 && index < GetPointCount()) return true;
  Log::Warning("spline: {} of point {} refused (the spline has {} points)", what, index, GetPointCount());
  return false;
}

void Spline::InsertPointAt(int index, Vector2 position) {
  // Unlike Check, this accepts index == count, which appends: with 3 points, 3 is valid and 4 is
  // refused. Inserting can move the stored points, so references taken from points() do not
  // survive it.
  if (index < 0 || index > GetPointCount()) {
    Log::Warning("spline: cannot insert at {} (the spline has {} points)", index, GetPointCount());
    return;
  }
  points_.insert(points_.begin() + index, SplinePoint{position, {}, {}});
  ++version_;
}

void Spline::Clear() {
  points_.clear();
  ++version_;
}

// A refused read looks the same as a point at the origin, apart from the warning.
Vector2 Spline::GetPosition(int index) const { return Check(index, "reading") ? points_[index].position : Vector2{}; }
Vector2 Spline::GetLeftTangent(int index) const {
  return Check(index, "reading") ? points_[index].leftTangent : Vector2{};
}
Vector2 Spline::GetRightTangent(int index) const {
  return Check(index, "reading") ? points_[index].rightTangent : Vector2{};
}

void Spline::SetPosition(int index, Vector2 position) {
  if (!Check(index, "moving")) return;
  points_[index].position = position;
  ++version_;
}

void Spline::SetLeftTangent(int index, Vector2 tangent) {
  if (!Check(index, "setting the left tangent")) return;
  points_[index].leftTangent = tangent;
  ++version_;
}

void Spline::SetRightTangent(int index, Vector2 tangent) {
  if (!Check(index, "setting the right tangent")) return;
  points_[index].rightTangent = tangent;
  ++version_;
}

void Spline::SetOpenEnded(bool open) {
  openEnded_ = open;
  // Counts as a change even when the value stays the same.
  ++version_;
}

}  // namespace ink
