/*
 * Finds the graphic under a screen point by a depth-first search in reverse drawing order: last
 * canvas first, later children before earlier ones, and children before their parent's own
 * graphics. The first hit ends the search. Layout is brought up to date on the way down, and the
 * blocking state of canvas groups is handed from parent to child.
 */
#include "engine/ui/Raycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace ink::ui {

Graphic* Raycaster::Raycast(Vector2 screen) {
  auto canvases = Canvas::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    canvas.Place();
    if (Graphic* hit = Walk(canvas.rectTransform(), nullptr, screen, true, canvas.worldToScreenMatrix())) return hit;
  }
  return nullptr;
}

Graphic* Raycaster::Walk(const RectTransform& node, const RectTransform* parent, Vector2 screen, bool blocks,
                         const Affine2D& worldToScreen) {
  GameObject& object = node.gameObject();
  if (!object.activeSelf()) return nullptr;
  // The parent was refreshed one level up, so this node can be laid out without climbing its
  // ancestors again.
  Rect rect = node.Refresh(parent);
  bool masked = false;
  for (const auto& c : object.components()) {
    if (auto* group = ExactlyA<CanvasGroup>(c.get())) {
      // `blocks` is this call's own copy, so a group affects its object and what lies below, not
      // its siblings.
      blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    } else if (auto* mask = ExactlyA<RectMask>(c.get()); mask && mask->enabled()) {
      masked = true;
    }
  }
  Affine2D toScreen = worldToScreen * node.transform().localToWorldMatrix();
  bool invertible = std::fabs(toScreen.Determinant()) > 1e-12f;
  Vector2 local = invertible ? toScreen.Inverse().Apply(screen) : Vector2{};
  // The mask limits only the children; the object's own graphics are still tested below.
  if (!masked || (invertible && rect.Contains(local))) {
    const auto& children = node.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      auto* childRect = FindExactly<RectTransform>((*it)->gameObject());
      if (!childRect) continue;
      if (Graphic* hit = Walk(*childRect, &node, screen, blocks, worldToScreen)) return hit;
    }
  }
  // Checked after the children because a group below that ignores its parents may still take the
  // pointer.
  if (!blocks || !invertible) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    if (ExactlyA<RectTransform>(it->get()) || ExactlyA<Transform>(it->get())) continue;
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    bool catches = graphic && graphic->enabled() && graphic->raycastTarget();
    if (catches && graphic->HitsLocalPoint(local, rect)) return graphic;
  }
  return nullptr;
}

}  // namespace ink::ui
