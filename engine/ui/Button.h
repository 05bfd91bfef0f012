#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

class Graphic;

// How a button shows that it is held or unusable. ColorTint multiplies its target graphic's
// colour (normal, pressed, disabled); Scale shrinks the button and what is on it while it is
// held and tints it with the disabled colour when unusable; None shows nothing.
enum class ButtonTransition { None = 0, ColorTint = 1, Scale = 2 };

inline constexpr EnumEntry kButtonTransitionNames[] = {{0, "None"}, {1, "ColorTint"}, {2, "Scale"}};
constexpr std::span<const EnumEntry> EnumNames(ButtonTransition) { return kButtonTransitionNames; }

// A pressable UI element: onClick runs when the pointer is pressed and released on it (or on a
// graphic of its children) while it is interactable. The pointer reaches it through a raycast
// target graphic on its object or below. Transitions fade over BUTTON_FADE_DURATION of real
// time, so they play while the game is paused.
class Button final : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Button() = default;

  // Listeners run in subscription order; they may change the UI, even destroy the button.
  Event<> onClick;

  // Its own setting: false makes it unusable and shows the disabled look.
  bool interactable() const { return interactable_; }
  Button& SetInteractable(bool value);
  // Its own setting, and every canvas group above it interactable.
  bool IsInteractable() const;
  // How it shows being held or unusable; a change shows at once.
  ButtonTransition transition() const { return transition_; }
  Button& SetTransition(ButtonTransition transition);
  // The graphic the colour tint goes to (by default the first graphic of its object).
  Graphic* targetGraphic() const;
  Button& SetTargetGraphic(Graphic* graphic);
  // The colour-tint multipliers for each state.
  Button& SetColors(Color normal, Color pressed, Color disabled);
  // Held down by the pointer now.
  bool isPressed() const { return pressed_; }
  // The scale the canvas draws the button's branch at (1 unless held in the Scale transition).
  float transitionScale() const { return scale_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  // Where the look is heading now.
  void Targets(Color& tint, float& scale) const;
  // Moves the look toward its targets; instantly when `snap`.
  void Show(bool snap, float dt);

  bool interactable_ = true;
  ButtonTransition transition_ = ButtonTransition::ColorTint;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = BUTTON_NORMAL;
  Color pressedColor_ = BUTTON_PRESSED;
  Color disabledColor_ = BUTTON_DISABLED;
  float pressedScale_ = BUTTON_PRESSED_SCALE;
  bool pressed_ = false;
  Color tint_ = BUTTON_NORMAL;
  float scale_ = 1.0f;
  bool shown_ = false;  // the look has been shown once
};

}  // namespace ink::ui
