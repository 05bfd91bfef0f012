#include "game/level_objects/GroundShape.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SplineShapeRenderer.h"

namespace ink {

namespace {

Vector2 Bezier(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, float t) {
  float u = 1.0f - t;
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

// Grass grows on the edges that face up.
bool FacesUp(Vector2 a, Vector2 b) {
  Vector2 edge = (b - a).normalized();
  Vector2 outward{edge.y, -edge.x};  // the right of a counter-clockwise edge points out
  return outward.y > 0.5f;
}

}  // namespace

void GroundShape::Reflect(FieldVisitor& v) {
  v.Field("points", points);
  v.Field("smooth", smooth);
  v.Field("earthColor", earthColor);
  v.Field("grassColor", grassColor);
  v.Field("grass", grass);
}

Vector2 GroundShape::TangentAt(size_t i) const {
  if (!smooth) return {};
  size_t n = points.size();
  // Catmull-Rom: a third of the way toward the next point, along the line through the neighbours.
  return (points[(i + 1) % n] - points[(i + n - 1) % n]) * (1.0f / 6.0f);
}

std::vector<Vector2> GroundShape::Outline() const {
  if (!smooth) return points;
  std::vector<Vector2> out;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 p0 = points[i], p1 = points[(i + 1) % n];
    Vector2 c0 = p0 + TangentAt(i), c1 = p1 - TangentAt((i + 1) % n);
    for (int s = 0; s < kCurveSteps; ++s) out.push_back(Bezier(p0, c0, c1, p1, static_cast<float>(s) / kCurveSteps));
  }
  return out;
}

std::vector<std::vector<size_t>> GroundShape::GrassRuns() const {
  // Walk the edges from one that does not face up, gathering the points of each upward run.
  size_t n = points.size();
  auto up = [&](size_t edge) { return FacesUp(points[edge % n], points[(edge + 1) % n]); };
  size_t first = 0;
  while (first < n && up(first)) ++first;
  std::vector<std::vector<size_t>> runs;
  for (size_t k = 1; k <= n; ++k) {
    size_t edge = first + k;
    if (!up(edge)) continue;
    std::vector<size_t> run{edge % n};
    while (k <= n && up(first + k)) {
      run.push_back((first + k + 1) % n);
      ++k;
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

void GroundShape::FillSpline(Spline& spline) const {
  for (size_t i = 0; i < points.size(); ++i) {
    int k = spline.GetPointCount();
    spline.InsertPointAt(k, points[i]);
    spline.SetLeftTangent(k, -TangentAt(i));
    spline.SetRightTangent(k, TangentAt(i));
  }
}

void GroundShape::Awake() {
  if (points.size() < 3) {
    Log::Warning("ground '{}' has {} points; it needs at least three and draws nothing", name(), points.size());
    return;
  }
  Scene& s = scene();
  auto& earth = s.CreateGameObject("Earth", &transform()).AddComponent<SplineShapeRenderer>();
  FillSpline(earth.spline());
  earth.SetFillColor(earthColor);
  earth.SetOutlineWidth(0.0f);
  if (grass) {
    for (const std::vector<size_t>& run : GrassRuns()) {
      auto& band = s.CreateGameObject("Grass", &transform()).AddComponent<SplineShapeRenderer>();
      band.spline().SetOpenEnded(true);
      for (size_t i : run) {
        int k = band.spline().GetPointCount();
        band.spline().InsertPointAt(k, points[i]);
        band.spline().SetLeftTangent(k, -TangentAt(i));
        band.spline().SetRightTangent(k, TangentAt(i));
      }
      band.SetFill(false);
      band.SetOutlineWidth(kGrassWidth);
      band.SetOutlineColor(grassColor);
      band.SetSortingOrder(1);
      // Half under the ink, so the grass reads as the top of the earth.
      band.transform().SetLocalPosition({0.0f, -kGrassWidth * 0.4f, 0.0f});
    }
  }
  auto& outline = s.CreateGameObject("Outline", &transform()).AddComponent<SplineShapeRenderer>();
  FillSpline(outline.spline());
  outline.SetFill(false);
  outline.SetOutlineWidth(kOutlineWidth);
  outline.SetOutlineColor(render::INK);
  outline.SetSortingOrder(2);
  if (auto* collider = GetComponent<PolygonCollider2D>()) collider->SetPoints(Outline());
}

INK_REGISTER_COMPONENT(GroundShape)

}  // namespace ink
