#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

class RectTransform;

// How far content may leave its viewport: anywhere, or back to the edge with a spring
// (Elastic, rubber-banded while dragged), or never (Clamped).
enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

inline constexpr EnumEntry kMovementTypeNames[] = {{0, "Unrestricted"}, {1, "Elastic"}, {2, "Clamped"}};
constexpr std::span<const EnumEntry> EnumNames(MovementType) { return kMovementTypeNames; }

// A scroll view: dragging anywhere on it (or on what it holds) moves `content`, a child of the
// viewport, along the allowed axes; let go, it glides on with inertia that decays by
// decelerationRate per second and springs back inside the viewport when it overshoots
// (elasticity: seconds to settle). A press stops the glide. Runs on real time, so it scrolls
// while the game is paused. The viewport is the scroll view's own rectangle unless set; put a
// RectMask on it to hide what lies outside.
class ScrollRect final : public Behaviour, public DragHandler {
 public:
  ScrollRect() = default;

  // What scrolls (a child of the viewport), or null: nothing scrolls.
  RectTransform* content() const { return content_.get(); }
  ScrollRect& SetContent(RectTransform* content);
  // The visible window, its own rectangle unless set.
  RectTransform& viewport() const;
  ScrollRect& SetViewport(RectTransform* viewport);
  // The axes a drag moves the content along (vertical only by default).
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  ScrollRect& SetAxes(bool horizontal, bool vertical);
  MovementType movementType() const { return movementType_; }
  ScrollRect& SetMovementType(MovementType type);
  // Whether it glides on after a drag, and the share of speed kept per second (0 to 1).
  ScrollRect& SetInertia(bool inertia, float decelerationRate = SCROLL_DECELERATION);
  // Seconds an overshooting content takes to spring back (Elastic).
  ScrollRect& SetElasticity(float seconds);

  // The content's speed, canvas pixels per second.
  Vector2 velocity() const { return velocity_; }
  // Stops the glide where it is.
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The content's bounds in viewport units, grown to the viewport's size where smaller.
  Rect ContentBounds() const;
  // How far the content, moved by `delta`, lies outside the viewport on each axis.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = SCROLL_ELASTICITY;
  bool inertia_ = true;
  float decelerationRate_ = SCROLL_DECELERATION;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previous_;
  bool hasPrevious_ = false;
};

}  // namespace ink::ui
