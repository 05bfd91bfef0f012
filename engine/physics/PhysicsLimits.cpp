/*
 * Registers checks with FieldLimits that hold component values to the ranges in PhysicsSettings.
 * Each check returns an empty string when the values fit; otherwise it returns a message and puts
 * the name of the offending field in its out parameter. Places and sizes are judged after the
 * object's transform, because a modest local value can grow too large through scale. A check stops
 * at its first fault, so it reports one problem at a time.
 */
#include "engine/physics/PhysicsLimits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/assets/FieldLimits.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

namespace {

using S = PhysicsSettings;

// Empty when the point is within the world (PhysicsSettings::WithinWorld, as bodies are held to);
// otherwise the fault, naming its farther coordinate.
std::string OutOfWorld(std::string_view what, Vector3 p) {
  if (PhysicsSettings::WithinWorld(p.xy())) return {};
  // Only the coordinate with the larger size is named: for (-300, 40) the message speaks of 300.
  double farther = std::max(std::fabs(static_cast<double>(p.x)), std::fabs(static_cast<double>(p.y)));
  return FieldLimits::Beyond(fmt::format("{}'s farther coordinate", what), farther, S::kMaxCoordinate, "world units");
}

// The larger of the object's world scale factors.
double WorldScale(const Component& c) {
  // Sizes are compared without sign, so a mirrored object with scale (-3, 2) counts as 3.
  Vector3 s = c.transform().lossyScale();
  return std::max(std::fabs(static_cast<double>(s.x)), std::fabs(static_cast<double>(s.y)));
}

// A fault when `value` (NaN included) is not within `limit`.
bool Beyond(double value, double limit) { return !(value <= limit); }

// Initialising this constant registers the checks during static initialisation; its value is not
// used.
[[maybe_unused]] const bool limitsRegistered = [] {
  // Every object: bodies and shapes take their place and scale from it.
  FieldLimits::Register<Transform>([](const Transform& t, std::string& field) -> std::string {
    if (std::string fault = OutOfWorld("the position", t.position()); !fault.empty()) {
      field = "position";
      return fault;
    }
    double s = WorldScale(t);
    if (Beyond(s, S::kMaxScale)) {
      field = "scale";
      return FieldLimits::Beyond("the scale in the world", s, S::kMaxScale);
    }
    return {};
  });
  FieldLimits::Register<Collider2D>([](const Collider2D& c, std::string& field) -> std::string {
    // The offset is in local units, so the object's place, turn and scale all move the centre that
    // is checked.
    std::string fault = OutOfWorld("the shape's centre", c.transform().TransformPoint(Vector3(c.offset())));
    if (!fault.empty()) field = "offset";
    return fault;
  });
  FieldLimits::Register<CircleCollider2D>([](const CircleCollider2D& c, std::string& field) -> std::string {
    // The larger scale factor is used on both axes: radius 2 under scale (3, 1) counts as 6.
    // Working in double keeps the product of two large floats from overflowing.
    double r = std::fabs(static_cast<double>(c.radius())) * WorldScale(c);
    if (Beyond(r, S::kMaxShapeSize)) {
      field = "radius";
      return FieldLimits::Beyond("the radius after scaling", r, S::kMaxShapeSize, "world units");
    }
    return {};
  });
  FieldLimits::Register<BoxCollider2D>([](const BoxCollider2D& c, std::string& field) -> std::string {
    Vector3 s = c.transform().lossyScale();
    // Half sizes, each with its own axis's scale: a side of 4 under scale 3 gives 6.
    double hx = std::fabs(static_cast<double>(c.size().x) * s.x) / 2;
    double hy = std::fabs(static_cast<double>(c.size().y) * s.y) / 2;
    double h = std::max(hx, hy);
    if (Beyond(h, S::kMaxShapeSize)) {
      field = "size";
      return FieldLimits::Beyond("half the box's side after scaling", h, S::kMaxShapeSize, "world units");
    }
    return {};
  });
  FieldLimits::Register<PolygonCollider2D>([](const PolygonCollider2D& c, std::string& field) -> std::string {
    // The limit applies to the points of all paths together, so two paths of 10 and 15 points
    // count as 25.
    size_t count = 0;
    for (int i = 0; i < c.pathCount(); ++i) count += c.GetPath(i).size();
    std::string tooMany = PhysicsLimits::CheckCount(count, S::kMaxPolygonVertices, "paths", field);
    if (!tooMany.empty()) return tooMany;
    for (int i = 0; i < c.pathCount(); ++i) {
      std::string name = "paths[" + std::to_string(i) + "]";
      // CheckPoints adds the point's index to this name, so a fault in the fourth point of the
      // second path is reported as paths[1][3].
      std::string message = PhysicsLimits::CheckPoints(c.transform(), c.GetPath(i), c.offset(), name, field);
      if (!message.empty()) return message;
    }
    return {};
  });
  FieldLimits::Register<EdgeCollider2D>([](const EdgeCollider2D& c, std::string& field) -> std::string {
    std::string tooMany = PhysicsLimits::CheckCount(c.points().size(), S::kMaxEdgeVertices, "points", field);
    if (!tooMany.empty()) return tooMany;
    std::string far = PhysicsLimits::CheckPoints(c.transform(), c.points(), c.offset(), "points", field);
    if (!far.empty()) return far;
    // Each segment is one shape to Box2D: half its extent on its longer axis is its size.
    const auto& p = c.points();
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      Vector3 a = c.transform().TransformPoint(Vector3(p[i] + c.offset()));
      Vector3 b = c.transform().TransformPoint(Vector3(p[i + 1] + c.offset()));
      // A segment from (-10, 0) to (30, 6) spans 40 by 6, so its half extent is 20. Both ends can
      // lie within the world and still be too far apart.
      double half = std::max(std::fabs(static_cast<double>(b.x) - a.x), std::fabs(static_cast<double>(b.y) - a.y)) / 2;
      if (Beyond(half, S::kMaxShapeSize)) {
        // A segment is reported under its second point, so points[0] is not named here.
        field = fmt::format("points[{}]", i + 1);
        return FieldLimits::Beyond("half the segment to this point after scaling", half, S::kMaxShapeSize,
                                   "world units");
      }
    }
    return {};
  });
  FieldLimits::Register<Rigidbody2D>([](const Rigidbody2D& b, std::string& field) -> std::string {
    // The sign is dropped, so a body that falls upwards is held to the same limit.
    if (Beyond(std::fabs(b.gravityScale()), S::kMaxGravityScale)) {
      field = "gravityScale";
      return FieldLimits::Beyond("the gravity scale's size", std::fabs(b.gravityScale()), S::kMaxGravityScale);
    }
    return {};
  });
  FieldLimits::Register<HingeJoint2D>([](const HingeJoint2D& j, std::string& field) -> std::string {
    if (std::string fault = OutOfWorld("the anchor", j.transform().TransformPoint(Vector3(j.anchor())));
        !fault.empty()) {
      field = "anchor";
      return fault;
    }
    // The connected anchor is in the connected body's space, or in the world without one.
    Rigidbody2D* other = j.connectedBody();
    // Without a connected body the stored value is already a world position and is checked as it
    // stands, as HingeJoint2D::Build reads it.
    Vector3 connected(j.connectedAnchor());
    if (other) connected = other->transform().TransformPoint(connected);
    std::string fault = OutOfWorld("the connected anchor", connected);
    if (!fault.empty()) field = "connectedAnchor";
    return fault;
  });
  return true;
}();

}  // namespace

// Checks each point with the collider's offset added before the transform, so the offset is scaled
// and turned along with the point. The first point outside the world ends the search and is named
// by index in `field`; an empty list passes.
std::string PhysicsLimits::CheckPoints(const Transform& t, std::span<const Vector2> points, Vector2 offset,
                                       std::string_view name, std::string& field) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (std::string fault = OutOfWorld("the point", t.TransformPoint(Vector3(points[i] + offset))); !fault.empty()) {
      field = fmt::format("{}[{}]", name, i);
      return fault;
    }
  }
  return {};
}

// Leaves `field` untouched when the count fits; a count equal to the limit is accepted. The
// callers run this before CheckPoints, so an overlong list is refused without transforming its
// points.
std::string PhysicsLimits::CheckCount(size_t count, int limit, std::string_view name, std::string& field) {
  if (count <= static_cast<size_t>(limit)) return {};
  field = name;
  return FieldLimits::Beyond("the number of points", static_cast<double>(count), limit);
}

}  // namespace ink
