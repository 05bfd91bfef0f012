#pragma once

#include <span>

#include "engine/core/FieldRef.h"
#include "engine/math/Color.h"

namespace ink {

// What one layer of a backdrop draws.
enum class BackdropKind { Hills = 0, Pines = 1, Trees = 2, Roofs = 3, Clouds = 4, Stars = 5, Disc = 6 };

inline constexpr EnumEntry kBackdropKindNames[] = {{0, "Hills"},  {1, "Pines"}, {2, "Trees"}, {3, "Roofs"},
                                                   {4, "Clouds"}, {5, "Stars"}, {6, "Disc"}};
constexpr std::span<const EnumEntry> EnumNames(BackdropKind) { return kBackdropKindNames; }

// One layer of a backdrop, in world units: `height` is the world y its shapes stand on (a disc's
// centre), `size` how tall they grow (a disc's radius), `spacing` how far apart they stand (the
// wavelength of hills), `phase` shifts them sideways (a disc's world x). `accent` colours the
// details: windows, trunks, a disc's glow. A Hills layer is filled `depth` below its ridge (0: to
// the bottom of the view); far hills that nearer ones cover need only a band, which saves filling
// the screen again.
struct BackdropLayer {
  BackdropKind kind = BackdropKind::Hills;
  Color color = Color::white();
  Color accent = Color::clear();
  float height = 0.0f;
  float size = 1.0f;
  float spacing = 4.0f;
  float phase = 0.0f;
  float depth = 0.0f;
  void Reflect(FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("color", color);
    v.Field("accent", accent);
    v.Field("height", height);
    v.Field("size", size);
    v.Field("spacing", spacing);
    v.Field("phase", phase);
    v.Field("depth", depth);
  }
};

}  // namespace ink
