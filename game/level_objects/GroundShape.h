#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace ink {

class Spline;

// A piece of level ground drawn from one outline: earth filling it, a band of grass along its
// upward-facing edges and an ink outline (earth and grass dressed by the game mode), with a PolygonCollider2D on the same object given the
// very outline that is drawn. Points are local, counter-clockwise; with `smooth` the outline runs
// through them as a curve instead of straight edges.
class GroundShape final : public Behaviour {
 public:
  static constexpr float kOutlineWidth = 0.14f;  // world units of ink
  static constexpr float kGrassWidth = 0.45f;  // world units of grass below the top edge
  static constexpr int kCurveSteps = 8;  // collider points per curved edge

  std::vector<Vector2> points;
  bool smooth = false;
  Color earthColor = Color::FromBytes(217, 184, 140);
  Color grassColor = Color::FromBytes(147, 197, 114);
  // The same at night, in the HALLOWEEN mode.
  Color nightEarthColor = Color::FromBytes(87, 71, 102);
  Color nightGrassColor = Color::FromBytes(224, 135, 58);
  bool grass = true;

  // The outline as the collider gets it: the points, or the curve through them.
  std::vector<Vector2> Outline() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void FillSpline(Spline& spline) const;
  // Runs of consecutive point indices along the upward-facing edges.
  std::vector<std::vector<size_t>> GrassRuns() const;
  // The grass under one run, as a closed outline (local units).
  std::vector<Vector2> GrassBand(const std::vector<size_t>& run) const;
  // The point a fraction `t` along the edge from point `i` to the next.
  Vector2 EdgePoint(size_t i, float t) const;
  Vector2 TangentAt(size_t i) const;
};

}  // namespace ink
