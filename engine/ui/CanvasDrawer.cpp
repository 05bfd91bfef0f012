/*
 * Draws a canvas in one depth-first walk: a node's layout is refreshed, its own graphics are
 * drawn, then its children are visited. Alpha, press adjustment and clip frame travel down as
 * arguments, so what one branch changes does not reach its siblings. Triangles under a mask
 * collect in a layer's list and are cut into the enclosing target once that branch is finished,
 * which keeps hierarchy order.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace ink::ui {

namespace {

// All four corners are mapped, because a turn or a flip of the y axis can make any of them the
// extreme one.
Rect ScreenBounds(const Affine2D& m, const Rect& r) {
  const Vector2 corners[4] = {m.Apply(r.min()), m.Apply({r.xMax(), r.y}), m.Apply(r.max()), m.Apply({r.x, r.yMax()})};
  Vector2 lo = corners[0], hi = corners[0];
  for (Vector2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
  Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
  return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

}  // namespace

// Layers are held by pointer, so growing the vector leaves the tessellators that outer frames
// point to in place. Sibling masks at one depth share a layer; clearing it here is fine because
// the earlier sibling has already been copied to its target.
Tessellator& CanvasDrawer::LayerAt(int depth) {
  while (static_cast<int>(layers_.size()) <= depth) layers_.push_back(std::make_unique<Layer>());
  Layer& layer = *layers_[static_cast<size_t>(depth)];
  layer.list.Clear();
  return layer.tessellator;
}

void CanvasDrawer::Draw(Tessellator& target, const Canvas& canvas) {
  worldToScreen_ = canvas.worldToScreenMatrix();
  canvasScale_ = canvas.scaleFactor();
  const float inf = std::numeric_limits<float>::infinity();
  // The clipped flag, not the infinite rectangle, decides whether culling and intersecting happen.
  Frame frame{&target, Rect{-inf, -inf, inf, inf}, false};
  Walk(canvas.rectTransform(), nullptr, 1.0f, Affine2D::Identity(), frame, 0);
}

void CanvasDrawer::Walk(const RectTransform& node, const RectTransform* parent, float alpha, const Affine2D& adjust,
                        Frame frame, int depth) {
  GameObject& object = node.gameObject();
  if (!object.activeSelf()) return;
  Rect rect = node.Refresh(parent);
  const auto& components = object.components();
  const RectMask* mask = nullptr;
  float pressScale = 1.0f;
  // Settings are gathered before anything is drawn, so a group, mask or button counts wherever it
  // stands in the component list.
  for (const auto& c : components) {
    if (auto* group = ExactlyA<CanvasGroup>(c.get())) {
      alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    } else if (auto* m = ExactlyA<RectMask>(c.get()); m && m->enabled()) {
      mask = m;
    } else if (auto* button = ExactlyA<Button>(c.get()); button && button->enabled()) {
      pressScale = button->transitionScale();
    }
  }
  if (alpha <= 0.0f) return;
  Affine2D toScreen = adjust * worldToScreen_ * node.transform().localToWorldMatrix();
  Affine2D branchAdjust = adjust;
  if (pressScale != 1.0f) {
    // A held button shrinks about its pivot, with everything on it.
    Vector2 p = toScreen.Apply({0.0f, 0.0f});
    // Maps q to s * q + (1 - s) * p, which leaves p in place: with scale 0.9 and p.x 200 the
    // offset is 20, so 200 stays 200 and 300 becomes 290.
    Affine2D about{pressScale, 0.0f, 0.0f, pressScale, p.x * (1.0f - pressScale), p.y * (1.0f - pressScale)};
    // Children build their matrices from their own world transforms, which know nothing of the
    // press, so the scale is handed down separately.
    branchAdjust = about * adjust;
    toScreen = about * toScreen;
  }
  // The determinant is negative when y flips, hence the absolute value. A node collapsed to zero
  // area skips its own graphics, but its children are still walked.
  float perUnit = std::sqrt(std::fabs(toScreen.Determinant()));
  if (perUnit > 0.0f) {
    bool visible = !frame.clipped || ScreenBounds(toScreen, rect).Overlaps(frame.clip);
    for (const auto& c : components) {
      if (ExactlyA<RectTransform>(c.get()) || ExactlyA<Transform>(c.get())) continue;
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->enabled() || !visible) continue;
      GraphicContext context{*frame.target, toScreen, perUnit, canvasScale_, alpha, rect};
      graphic->DrawGraphic(context);
    }
  }
  Frame inner = frame;
  // The mask affects only the children; the node's own graphics have already gone to the outer
  // target.
  if (mask) {
    inner.clip = frame.clipped ? Intersect(frame.clip, ScreenBounds(toScreen, rect)) : ScreenBounds(toScreen, rect);
    inner.clipped = true;
    inner.target = &LayerAt(depth + 1);
    depth += 1;
  }
  for (Transform* child : node.transform().children()) {
    // A child without a RectTransform is passed over together with everything below it.
    if (auto* childRect = FindExactly<RectTransform>(child->gameObject())) {
      Walk(*childRect, &node, alpha, branchAdjust, inner, depth);
    }
  }
  if (mask) {
    // inner.clip already includes the outer masks, so one cut per level is enough.
    auto sides = TriangleClipper::RectSides(inner.clip);
    clipper_.AppendClipped(inner.target->drawList(), frame.target->drawList(), sides);
  }
}

}  // namespace ink::ui
