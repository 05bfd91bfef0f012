/*
 * Turns pointer events and the interactable state into clicks and a fading look. The pointer
 * handlers change pressed_, Targets derives the wanted tint and scale from it, and Show moves
 * tint_ and scale_ there and passes the tint to the graphic. Update fades the look, while a new
 * transition or graphic and disabling snap it. The scale is not applied here but read through
 * transitionScale().
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(Button)

Button& Button::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  return *this;
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::StateOf(gameObject()).interactable; }

Button& Button::SetTransition(ButtonTransition transition) {
  transition_ = transition;
  Show(true, 0.0f);
  return *this;
}

Graphic* Button::targetGraphic() const {
  if (targetGraphic_) return targetGraphic_.get();
  return GetComponent<Graphic>();
}

Button& Button::SetTargetGraphic(Graphic* graphic) {
  // The old graphic goes back to white first, or it would keep the button's last tint after the
  // switch.
  if (Graphic* old = targetGraphic()) old->SetTransitionTint(Color::white());
  targetGraphic_ = graphic;
  Show(true, 0.0f);
  return *this;
}

Button& Button::SetColors(Color normal, Color pressed, Color disabled) {
  normalColor_ = normal;
  pressedColor_ = pressed;
  disabledColor_ = disabled;
  return *this;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

// An unusable button takes the disabled colour in both visible transitions and does not shrink,
// even if pressed_ is still set because a canvas group above was switched off mid-press.
void Button::Targets(Color& tint, float& scale) const {
  tint = Color::white();
  scale = 1.0f;
  if (transition_ == ButtonTransition::None) return;
  bool usable = IsInteractable();
  if (!usable) tint = disabledColor_;
  else if (transition_ == ButtonTransition::ColorTint) tint = pressed_ ? pressedColor_ : normalColor_;
  if (transition_ == ButtonTransition::Scale && usable && pressed_) scale = pressedScale_;
}

void Button::Show(bool snap, float dt) {
  Color tint;
  float scale;
  Targets(tint, scale);
  if (snap || BUTTON_FADE_DURATION <= 0.0f) {
    tint_ = tint;
    scale_ = scale;
  } else {
    float step = dt / BUTTON_FADE_DURATION;
    auto toward = [step](float from, float to) { return Mathf::MoveTowards(from, to, step); };
    tint_ = {toward(tint_.r, tint.r), toward(tint_.g, tint.g), toward(tint_.b, tint.b), toward(tint_.a, tint.a)};
    // The scale travels just 1 - pressedScale_, so its step is cut to match: with 0.9 it moves a
    // tenth of step and takes the full fade time, like a channel going from 0 to 1.
    scale_ = Mathf::MoveTowards(scale_, scale, step * (1.0f - pressedScale_));
  }
  if (Graphic* g = targetGraphic()) g->SetTransitionTint(tint_);
  shown_ = true;
}

// The first call snaps, so a new button does not fade in from its member defaults.
void Button::Update() { Show(!shown_, Time::unscaledDeltaTime()); }

void Button::OnDisable() {
  pressed_ = false;
  Show(true, 0.0f);
}

void Button::Reflect(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  v.Field("transition", transition_);
  v.Field("targetGraphic", targetGraphic_);
  v.Field("normalColor", normalColor_);
  v.Field("pressedColor", pressedColor_);
  v.Field("disabledColor", disabledColor_);
  v.Field("pressedScale", pressedScale_);
}

}  // namespace ink::ui
