#include "game/level_objects/GroundShape.h"

#include "engine/assets/FieldLimits.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SplineShapeRenderer.h"
#include "game/common/ThemeGround.h"
#include "game/level_objects/SplineExtension.h"

namespace ink {

namespace {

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
  v.Field("nightEarthColor", nightEarthColor);
  v.Field("nightGrassColor", nightGrassColor);
  v.Field("grass", grass);
}

Vector2 GroundShape::TangentAt(size_t i) const {
  if (!smooth) return {};
  size_t n = points.size();
  // Catmull-Rom: a third of the way toward the next point, along the line through the neighbours.
  return (points[(i + 1) % n] - points[(i + n - 1) % n]) * (1.0f / 6.0f);
}

Vector2 GroundShape::EdgePoint(size_t i, float t) const {
  size_t j = (i + 1) % points.size();
  return SplineExtension::Bezier(points[i], points[i] + TangentAt(i), points[j] - TangentAt(j), points[j], t);
}

std::vector<Vector2> GroundShape::Outline() const {
  if (!smooth) return points;
  std::vector<Vector2> out;
  for (size_t i = 0; i < points.size(); ++i) {
    for (int s = 0; s < kCurveSteps; ++s) out.push_back(EdgePoint(i, static_cast<float>(s) / kCurveSteps));
  }
  return out;
}

std::vector<Vector2> GroundShape::GrassBand(const std::vector<size_t>& run) const {
  // The top follows the outline; the bottom is the top lowered, and the ends are cut straight
  // down, so the band never pokes out past a cliff.
  std::vector<Vector2> top;
  int steps = smooth ? kCurveSteps : 1;
  for (size_t k = 0; k + 1 < run.size(); ++k) {
    for (int s = 0; s < steps; ++s) top.push_back(EdgePoint(run[k], static_cast<float>(s) / steps));
  }
  top.push_back(points[run.back()]);
  std::vector<Vector2> band(top.rbegin(), top.rend());
  for (Vector2 p : top) band.push_back(p - Vector2(0.0f, kGrassWidth));
  return band;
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
  earth.gameObject().AddComponent<ThemeGround>().themeShape = {{earthColor}, {nightEarthColor}};
  if (grass) {
    for (const std::vector<size_t>& run : GrassRuns()) {
      auto& band = s.CreateGameObject("Grass", &transform()).AddComponent<SplineShapeRenderer>();
      for (Vector2 p : GrassBand(run)) band.spline().InsertPointAt(band.spline().GetPointCount(), p);
      band.SetFillColor(grassColor);
      band.SetOutlineWidth(0.0f);
      band.SetSortingOrder(1);
      band.gameObject().AddComponent<ThemeGround>().themeShape = {{grassColor}, {nightGrassColor}};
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

namespace {
// The outline becomes the collider's, so it is held to a polygon collider's limits.
[[maybe_unused]] const bool outlineLimited = [] {
  FieldLimits::Register<GroundShape>([](const GroundShape& ground, std::string& field) -> std::string {
    // A smooth outline has kCurveSteps collider points per given point.
    int perPoint = ground.smooth ? GroundShape::kCurveSteps : 1;
    int most = PhysicsSettings::kMaxPolygonVertices / perPoint;
    std::string tooMany = PhysicsLimits::CheckCount(ground.points.size(), most, "points", field);
    if (!tooMany.empty()) return tooMany;
    return PhysicsLimits::CheckPoints(ground.transform(), ground.points, {}, "points", field);
  });
  return true;
}();
}  // namespace

}  // namespace ink
