/*
 * Turns pointer input into a physical line. Update drives each stroke through Begin, Extend and
 * Finish, with stroke_ marking that one is in progress. points_ holds the stroke in world units,
 * while the renderer and colliders get the same points relative to the first one, where the line's
 * object stands.
 */
#include "sandbox/SandboxPen.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/session/GameConfig.h"
#include "game/session/GameLayers.h"

namespace ink {

namespace {

// The closed outline around a stroke: its points offset by half the width on either side, one side
// running forward and the other coming back. The collider splits it into convex pieces.
std::vector<Vector2> Band(const std::vector<Vector2>& points, float width) {
  std::vector<Vector2> left, right;
  float h = 0.5f * width;
  for (size_t i = 0; i < points.size(); ++i) {
    Vector2 from = points[i == 0 ? 0 : i - 1];
    Vector2 to = points[i + 1 < points.size() ? i + 1 : i];
    // The direction at a point runs from its previous neighbour to its next, which evens out
    // corners; an end uses itself in place of the missing neighbour. For points (0,0) and (2,0)
    // with width 0.3, h is 0.15 and the two sides lie at y = 0.15 and y = -0.15.
    Vector2 side = Vector2::Perpendicular((to - from).normalized()) * h;
    left.push_back(points[i] + side);
    right.push_back(points[i] - side);
  }
  std::vector<Vector2> outline(left.begin(), left.end());
  // Reversed, so the outline goes round the stroke instead of crossing over itself between the
  // ends.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return outline;
}

float Length(const std::vector<Vector2>& points) {
  float length = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

void SandboxPen::Update() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
  Vector2 at{world.x, world.y};
  if (Input::GetMouseButtonDown(0) && !ui::EventSystem::IsPointerOverUIObject()) Begin(at);
  // A press that began over the UI leaves no stroke, so holding and releasing it do nothing.
  if (!stroke_) return;
  if (Input::GetMouseButton(0)) Extend(at);
  if (Input::GetMouseButtonUp(0)) Finish();
}

void SandboxPen::Begin(Vector2 at) {
  GameObject& o = scene().CreateGameObject("Line");
  o.SetTag("Line");
  o.SetLayer(GameLayers::LINE);
  o.transform().SetPosition({at.x, at.y, 0.0f});
  auto& line = o.AddComponent<LineRenderer>();
  // Local points let the drawn ink move and turn with the body once Finish adds one.
  line.SetUseWorldSpace(false);
  line.SetStartWidth(width);
  line.SetColor(render::INK);
  line.SetSortingOrder(10);
  line.SetPositionCount(1);
  stroke_ = &line;
  points_ = {at};
}

void SandboxPen::Extend(Vector2 at) {
  // Measured from the last point kept, not from the last frame, so a slow drag still adds a point
  // once it has gone far enough.
  if (Vector2::Distance(points_.back(), at) <= minDistance) return;
  points_.push_back(at);
  Vector2 local = at - points_.front();
  stroke_->SetPositionCount(static_cast<int>(points_.size()));
  stroke_->SetPosition(stroke_->positionCount() - 1, {local.x, local.y, 0.0f});
}

void SandboxPen::Finish() {
  GameObject& o = stroke_->gameObject();
  // Cleared before either way out, so the next Update sees no stroke; o keeps the object at hand.
  stroke_.reset();
  float length = Length(points_);
  if (points_.size() < 2 || length < minLength) {
    scene().Destroy(o);
    return;
  }
  std::vector<Vector2> local;
  for (Vector2 p : points_) local.push_back(p - points_.front());
  auto& body = o.AddComponent<Rigidbody2D>();
  o.AddComponent<PolygonCollider2D>().SetPoints(Band(local, width));
  for (Vector2 end : {local.front(), local.back()}) {
    auto& cap = o.AddComponent<CircleCollider2D>();
    cap.SetRadius(0.5f * width);
    cap.SetOffset(end);
  }
  body.SetMass(GameConfig::LineMass(length));
  // Told last, when body, colliders and mass are all in place, since the listener may start play
  // at once.
  if (onLineDrawn) onLineDrawn();
}

}  // namespace ink
