#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace ink {

class Image;
class Tessellator;

enum class TextAlign { Left, Center, Right };

// Text for the UI, in the game's bundled font (assets/fonts/Comfortaa-Bold.ttf, SIL Open Font
// Licence) through SDL2_ttf. Each string is rendered once per pixel size and kept (the least
// recently used are dropped past TEXT_CACHE_ENTRIES, never one drawn in the current frame).
// Lines break at '\n' and, when a wrap width is given, between words to fit it. A font that cannot be read is logged once; text then draws nothing.
// Main thread only.
class TextCache {
 public:
  // The string rendered white at `pixelSize` (target pixels, rounded to whole pixels), or null
  // for an empty string or a missing font. Wider than `wrapWidth` target pixels (0: no limit),
  // its lines are wrapped and the picture is exactly that wide. Valid until the end of the next
  // frame.
  static const Image* Get(std::string_view text, float pixelSize, TextAlign align = TextAlign::Center,
                          float wrapWidth = 0.0f);
  // Width and height of the rendered string in target pixels.
  static Vector2 Measure(std::string_view text, float pixelSize, float wrapWidth = 0.0f);
  // Draws the string with its box placed so that `pivot` (fractions of the box from the top left;
  // (0.5, 0.5) is the centre) sits on `position` (target pixels), scaled by `scale` about it.
  static void Draw(Tessellator& tessellator, std::string_view text, float pixelSize, Vector2 position,
                   Color color, Vector2 pivot = {0.5f, 0.5f}, float scale = 1.0f,
                   TextAlign align = TextAlign::Center);
  // Drops every rendered string and closes the fonts (tests, shutdown).
  static void Reset();
};

}  // namespace ink
