/*
 * Holds what graphics share: a guaranteed RectTransform, chainable setters, the default hit test
 * and the final draw colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace ink::ui {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Found on first use and then cached. Although const, it can add the missing component to the
// object, so it does not depend on Awake having run.
RectTransform& Graphic::rectTransform() const {
  if (!rect_) {
    rect_ = GetComponent<RectTransform>();
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

Graphic& Graphic::SetColor(Color color) {
  color_ = color;
  return *this;
}

Graphic& Graphic::SetAlpha(float alpha) {
  color_.a = alpha;
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool value) {
  raycastTarget_ = value;
  return *this;
}

bool Graphic::HitsLocalPoint(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

// With a white tint, alpha 0.8 under groups at 0.5 draws at 0.4.
Color Graphic::DrawColor(const GraphicContext& context) const {
  Color c = color_ * transitionTint_;
  c.a *= context.alpha;
  return c;
}

void Graphic::Reflect(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace ink::ui
