#pragma once

#include "engine/math/Color.h"

namespace ink::ui {

// Tuning constants of the UI toolkit, with their units, in one place.

// Canvas pixels per sprite unit, for native sizes: a sprite shows as large on a 9:16 canvas as
// it does in the world (one world unit is 100 canvas pixels there).
inline constexpr float PIXELS_PER_SPRITE_UNIT = 100.0f;
// The size of a new UI object, in canvas pixels.
inline constexpr float DEFAULT_RECT_SIZE = 100.0f;

// How far the pointer moves after a press before a drag begins, in canvas pixels.
inline constexpr float DRAG_THRESHOLD = 10.0f;

// Button colour-tint transition: multipliers of the target graphic's colour, and the time the
// tint takes to change, in seconds of real time.
inline constexpr Color BUTTON_NORMAL = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color BUTTON_PRESSED = {0.78f, 0.78f, 0.78f, 1.0f};
inline constexpr Color BUTTON_DISABLED = {0.78f, 0.78f, 0.78f, 0.5f};
inline constexpr float BUTTON_FADE_DURATION = 0.1f;
// Button scale transition: the scale of a held button (a multiplier).
inline constexpr float BUTTON_PRESSED_SCALE = 0.92f;

// Scroll views. Elasticity: seconds a content that overshoots takes to spring back. Deceleration:
// the share of the velocity kept after one second of inertia.
inline constexpr float SCROLL_ELASTICITY = 0.1f;
inline constexpr float SCROLL_DECELERATION = 0.135f;
// Below this speed a flung content stops, in canvas pixels per second.
inline constexpr float SCROLL_REST_SPEED = 1.0f;

// Text is rendered at its size on screen rounded to this share of its base size, so a pulsing
// label does not render a new picture every frame.
inline constexpr float TEXT_SCALE_STEP = 0.25f;

// The debug overlay's default label style: font size in target pixels, and colour.
inline constexpr float DEBUG_GUI_FONT_SIZE = 30.0f;
inline constexpr Color DEBUG_GUI_BUTTON = {0.2f, 0.2f, 0.24f, 0.85f};

}  // namespace ink::ui
