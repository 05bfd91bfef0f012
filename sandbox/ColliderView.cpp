/*
 * Traces each active collider in screen space and strokes its outline in a colour that tells
 * triggers from solid shapes. Draw turns each supported shape into points in one reused buffer,
 * then hands them to the tessellator.
 */
#include "sandbox/ColliderView.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/PathBuilder.h"
#include "engine/render/Tessellator.h"

namespace ink {

namespace {

constexpr float kWidth = 2.0f;  // target pixels
const Color kSolid = Color::FromBytes(59, 91, 219, 200);
const Color kTrigger = Color::FromBytes(247, 103, 7, 220);

}  // namespace

void ColliderView::Draw(DrawContext& context) {
  for (Collider2D* collider : scene().FindObjectsOfType<Collider2D>()) {
    if (!collider->isActiveAndEnabled()) continue;
    // Points go from local to world to screen. The collider's offset is added before this matrix,
    // so it turns and scales with the object.
    Affine2D m = context.worldToScreen * collider->transform().localToWorldMatrix();
    Color color = collider->isTrigger() ? kTrigger : kSolid;
    Vector2 offset = collider->offset();
    outline_.clear();
    bool closed = true;
    if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) {
      Vector2 h = box->size() * 0.5f;
      // The corners run round the box in order, or the outline would cross itself. Size 4 by 2
      // with offset (1, 0) spans x from -1 to 3 and y from -1 to 1.
      for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
        outline_.push_back(m.Apply(offset + corner));
      }
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) {
      PathBuilder::AppendEllipse(outline_, m, offset, {circle->radius(), circle->radius()});
    } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(collider)) {
      for (Vector2 p : edge->points()) outline_.push_back(m.Apply(offset + p));
      // An edge collider is an open line; closing it would draw a wall that physics does not have.
      closed = false;
    } else if (auto* polygon = dynamic_cast<PolygonCollider2D*>(collider)) {
      for (int i = 0; i < polygon->pathCount(); ++i) {
        outline_.clear();
        for (Vector2 p : polygon->GetPath(i)) outline_.push_back(m.Apply(offset + p));
        context.tessellator.StrokePath(outline_, kWidth, color, true);
      }
      // Each polygon path was stroked on its own, so holes and islands are not joined; going on to
      // the shared stroke would draw the last path twice.
      continue;
    }
    context.tessellator.StrokePath(outline_, kWidth, color, closed);
  }
}

}  // namespace ink
