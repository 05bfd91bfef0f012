#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

class Canvas;

// Common anchor points (fractions of the parent's rectangle from its bottom left).
struct Anchor {
  static constexpr Vector2 Center{0.5f, 0.5f};
  static constexpr Vector2 Top{0.5f, 1.0f};
  static constexpr Vector2 Bottom{0.5f, 0.0f};
  static constexpr Vector2 Left{0.0f, 0.5f};
  static constexpr Vector2 Right{1.0f, 0.5f};
  static constexpr Vector2 TopLeft{0.0f, 1.0f};
  static constexpr Vector2 TopRight{1.0f, 1.0f};
  static constexpr Vector2 BottomLeft{0.0f, 0.0f};
  static constexpr Vector2 BottomRight{1.0f, 0.0f};
};

// The rectangle of a UI object, laid out inside its parent's rectangle; it sits next to the
// object's Transform, which keeps the object's local scale, rotation and depth.
//
// Units: canvas pixels, x right and y up, as seen by the parent. The anchors (anchorMin,
// anchorMax) are fractions of the parent's rectangle; together they mark a point, apart they
// stretch. anchoredPosition is where the pivot sits relative to the anchors, sizeDelta how much
// larger than the anchors' span the rectangle is, and pivot (fractions of the own rectangle) is
// the point that scales and turns. The Transform's local position always follows: moving the
// Transform (a tween, a world position for a flying coin) moves anchoredPosition with it.
//
// Moved to another parent, an object keeps its Transform's placement and its anchoredPosition
// is measured again from the new anchors.
//
// Layout is kept up to date lazily: setters and readers here refresh the chain of parents
// first, and the canvas refreshes every element when it draws (a cheap comparison unless a
// parent's size changed). A RectTransform without a RectTransform parent is a canvas root: its
// size is its sizeDelta and the Canvas places its Transform.
class RectTransform final : public Component {
 public:
  RectTransform() = default;

  // A new UI object under `parent`: anchored and pivoted at the centre, at the centre, 100 x 100.
  static RectTransform& Create(RectTransform& parent, std::string name);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  // Keeps anchoredPosition, so the object moves with its anchors.
  RectTransform& SetAnchors(Vector2 min, Vector2 max);
  RectTransform& SetAnchor(Vector2 both) { return SetAnchors(both, both); }
  Vector2 pivot() const { return pivot_; }
  RectTransform& SetPivot(Vector2 pivot);
  // Where the pivot sits relative to the anchors, canvas pixels.
  Vector2 anchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vector2 position);
  RectTransform& SetAnchoredPositionX(float x);
  RectTransform& SetAnchoredPositionY(float y);
  // How much larger than its anchors' span the rectangle is, canvas pixels.
  Vector2 sizeDelta() const { return sizeDelta_; }
  RectTransform& SetSizeDelta(Vector2 delta);
  // Sets sizeDelta so that the rectangle has this size with the current anchors.
  RectTransform& SetSize(Vector2 size);
  // Fills the parent, inset by the margins (canvas pixels).
  RectTransform& Stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);

  // The rectangle in its own units, relative to its pivot (x right, y up), canvas pixels.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  // The pivot's world position, in the world units of the camera the canvas sits in.
  Vector3 position() const;
  // Moves the object so its pivot is at `world` (anchoredPosition follows).
  void SetPosition(Vector3 world);
  // The map from this object's units to target pixels; identity outside a canvas.
  Affine2D localToScreenMatrix() const;
  // The screen point (target pixels) in this object's units; false when it is scaled to nothing.
  bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
  // The root canvas this object is drawn by, or null.
  Canvas* canvas() const;

  // Brings this object's layout up to date, given its parent's (already up to date; null for
  // a canvas root), and returns its rectangle. The canvas calls it from parent to child.
  Rect Refresh(const RectTransform* parent) const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  RectTransform* ParentRect() const;
  // Refreshes the parents from the root down, then this one.
  void EnsureLayout() const;
  void ApplyPosition() const;
  Rect CurrentRect() const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_;
  Vector2 sizeDelta_{DEFAULT_RECT_SIZE, DEFAULT_RECT_SIZE};

  // Layout state, derived from the fields above and the parent's layout.
  mutable Vector2 size_;
  mutable Vector2 anchorRef_;     // where anchoredPosition is measured from, parent units
  mutable Vector3 written_;       // the local position layout last gave the Transform
  mutable bool hasWritten_ = false;
  mutable bool dirty_ = true;
  mutable unsigned layoutVersion_ = 1;  // grows when size or pivot change (children compare)
  mutable unsigned parentVersionSeen_ = 0;
  mutable Ref<const RectTransform> parentSeen_;
};

}  // namespace ink::ui
