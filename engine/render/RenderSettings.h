#pragma once

#include "engine/math/Color.h"

namespace ink::render {

// Tuning constants of the renderer, with their units, in one place.

// The reference canvas the screens and scripted input are laid out on, in canvas pixels.
inline constexpr float CANVAS_WIDTH = 1080.0f;
inline constexpr float CANVAS_HEIGHT = 1920.0f;
// The size of a headless frame and of a new window, in target pixels.
inline constexpr int DEFAULT_TARGET_WIDTH = 540;
inline constexpr int DEFAULT_TARGET_HEIGHT = 960;
// The camera's half-height at 9:16, in world units.
inline constexpr float DEFAULT_HALF_HEIGHT = 9.6f;

// Width of the anti-aliased edge of every shape, in target pixels.
inline constexpr float FEATHER = 1.0f;
// The largest distance a flattened curve may stray from the true curve, in target pixels.
inline constexpr float CURVE_TOLERANCE = 0.25f;
// Points of a path closer than this are merged, in target pixels.
inline constexpr float MERGE_DISTANCE = 0.05f;
// Segments of a circle at most (a circle the size of the screen).
inline constexpr int MAX_CIRCLE_SEGMENTS = 160;
// A fill's corner offset may grow to at most this many times the feather before it is clamped.
inline constexpr float MITER_LIMIT = 4.0f;

// The sheet of warm off-white paper the world is drawn on.
inline constexpr Color PAPER = Color::FromBytes(247, 241, 227);
// Black ink: outlines and the player's line.
inline constexpr Color INK = Color::FromBytes(28, 26, 30);

// Rendered strings kept by the text cache before the least recently used is dropped.
inline constexpr int TEXT_CACHE_ENTRIES = 256;

}  // namespace ink::render
