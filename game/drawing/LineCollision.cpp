/*
 * Builds a band-shaped polygon from a stroke's points and hands it to the polygon collider. Init
 * keeps that collider off while the stroke is drawn, and SetPathCollider fills it and switches it
 * on. BuildOutline thins the points and offsets them to both sides; EnclosesArea tests the same
 * band without touching the collider, so it can be asked beforehand.
 */
#include "game/drawing/LineCollision.h"

#include <cmath>
#include <deque>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ConvexSplitter.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/drawing/LineDraw.h"

namespace ink {

void LineCollision::Reflect(FieldVisitor& v) {
  v.Field("lineDraw", lineDraw);
  v.Field("polygonCollider", polygonCollider);
}

// Looks up only what is not set yet. Init and SetPathCollider call it too, so they do not depend
// on Awake having run.
void LineCollision::CacheParts() {
  if (!lineDraw) lineDraw = GetComponent<LineDraw>();
  if (!polygonCollider) polygonCollider = GetComponent<PolygonCollider2D>();
}

void LineCollision::Awake() { CacheParts(); }

void LineCollision::Init() {
  CacheParts();
  if (PolygonCollider2D* collider = polygonCollider.get()) collider->SetEnabled(false);
}

void LineCollision::SetPathCollider() {
  CacheParts();
  // The new outline first, so enabling builds its fixtures once and never from the last stroke.
  SetCollider();
  if (PolygonCollider2D* collider = polygonCollider.get()) collider->SetEnabled(true);
}

std::vector<Vector3> LineCollision::TruncateVertices(std::span<const Vector3> newVertices) {
  std::vector<Vector3> kept;
  if (newVertices.empty()) return kept;
  Vector3 reference = newVertices.front();
  kept.push_back(reference);
  for (size_t i = 1; i < newVertices.size(); ++i) {
    // Measured from the last point kept, not the previous one, so small steps add up: of points at
    // 0, 0.05, 0.10 and 0.15 the first and the last stay.
    if (Vector3::Distance(newVertices[i], reference) < kMinVertexSpacing) continue;
    reference = newVertices[i];
    kept.push_back(reference);
  }
  return kept;
}

void LineCollision::SetCollider() {
  PolygonCollider2D* collider = polygonCollider.get();
  if (!collider) return;
  std::vector<Vector2> path = BuildOutline();
  if (path.empty()) return;
  collider->SetPathCount(1);
  collider->SetPath(0, path);
}

bool LineCollision::EnclosesArea() const {
  const std::vector<std::vector<Vector2>> paths{BuildOutline()};
  return !ConvexSplitter::Split(paths).pieces.empty();
}

std::vector<Vector2> LineCollision::BuildOutline() const {
  LineDraw* line = lineDraw.get();
  if (!line || line->pointCount == 0) return {};
  std::vector<Vector3> points = TruncateVertices(line->GetPositions());
  // The true end, so the last direction always points at it (twice when it survived thinning).
  points.emplace_back(line->GetLastPoint());
  const float h = line->GetWidth() * kOutlineScale * 0.5f;
  // One side runs forward from the start, the other comes back to it.
  std::deque<Vector2> outline;
  // Pushing one side to the back and the other to the front leaves the corners in ring order:
  // after points A and B they run B-, A-, A+, B+.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vector2 p = points[i];
    Vector2 q = points[i + 1];
    float a = std::atan2(p.y - q.y, p.x - q.x) + 1.5707964f;
    Vector2 offset{h * std::cos(a), h * std::sin(a)};
    outline.push_back(p + offset);
    outline.push_front(p - offset);
  }
  return {outline.begin(), outline.end()};
}

INK_REGISTER_COMPONENT(LineCollision)

}  // namespace ink
