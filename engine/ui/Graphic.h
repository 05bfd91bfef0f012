#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace ink {
class Tessellator;
}

namespace ink::ui {

class RectTransform;

// What a graphic gets for the length of its DrawGraphic call.
struct GraphicContext {
  // Appends triangles to the frame, in target pixels.
  Tessellator& tessellator;
  // The map from the graphic's own units (canvas pixels about its pivot, y up) to target pixels.
  Affine2D toScreen;
  // Target pixels per unit of the graphic (its on-screen scale), and per canvas pixel (the
  // canvas's scale alone).
  float pixelsPerUnit;
  float canvasScale;
  // The product of the canvas-group alphas above it.
  float alpha;
  // Its rectangle in its own units.
  Rect rect;
};

// Base of everything a canvas draws: a colour (with alpha) and whether the pointer can hit it.
// Canvases draw graphics in hierarchy order (parents before children, siblings in order), each
// object's graphics in component order. A graphic needs a RectTransform; one is added when its
// object has none. Other modules derive from it to draw in the UI (skeletons), drawing through
// the context's tessellator.
class Graphic : public Behaviour {
 public:
  // The colour it is drawn in (a sprite is tinted by it), alpha included.
  Color color() const { return color_; }
  Graphic& SetColor(Color color);
  // The colour's alpha alone, 0 to 1.
  float alpha() const { return color_.a; }
  Graphic& SetAlpha(float alpha);
  // Whether the pointer stops at this graphic (and its object's handlers get the events).
  bool raycastTarget() const { return raycastTarget_; }
  Graphic& SetRaycastTarget(bool value);
  // A multiplier that button transitions set (white: none).
  Color transitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }

  // The rectangle it fills.
  RectTransform& rectTransform() const;

  // Appends this frame's triangles. Called by the canvas on the main thread; must not create
  // or destroy scene objects.
  virtual void DrawGraphic(GraphicContext& context) = 0;
  // Whether a point in the graphic's own units hits it, given its rectangle: inside the
  // rectangle unless overridden.
  virtual bool HitsLocalPoint(Vector2 local, const Rect& rect) const;

  void Reflect(FieldVisitor& v) override;

 protected:
  Graphic() = default;
  void Awake() override;
  // The colour to draw with: colour x transition tint, alpha x the groups' alpha.
  Color DrawColor(const GraphicContext& context) const;

 private:
  Color color_ = Color::white();
  Color transitionTint_ = Color::white();
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace ink::ui
