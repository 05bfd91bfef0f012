#pragma once

#include <span>
#include <vector>

#include "engine/core/FieldRef.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace ink::ui {

// How a filled image shows part of itself.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Where the fill starts: Default is Left for horizontal, Bottom for vertical and Top for radial
// fills; radial fills start from that side's middle and sweep round the centre.
enum class FillOrigin { Default = 0, Left = 1, Right = 2, Bottom = 3, Top = 4 };

inline constexpr EnumEntry kFillMethodNames[] = {{0, "Horizontal"}, {1, "Vertical"}, {2, "Radial360"}};
constexpr std::span<const EnumEntry> EnumNames(FillMethod) { return kFillMethodNames; }
inline constexpr EnumEntry kFillOriginNames[] = {{0, "Default"}, {1, "Left"}, {2, "Right"}, {3, "Bottom"}, {4, "Top"}};
constexpr std::span<const EnumEntry> EnumNames(FillOrigin) { return kFillOriginNames; }

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Default;
  bool clockwise = true;  // radial only
  float amount = 1.0f;    // 0 to 1
};

// The geometry of a partial fill, in the image's own units (canvas pixels, y up).
class ImageFill {
 public:
  // The part of a convex outline that the fill keeps. For radial fills the outline must
  // contain the rectangle's centre; the kept part is a slice of it about that centre.
  static void ClipOutline(std::span<const Vector2> outline, const Rect& rect, const FillSettings& fill,
                          std::vector<Vector2>& out);
  // Convex pieces that together cover exactly what the fill keeps of anything drawn inside
  // `rect` (and a margin around it), for cutting finished triangles.
  static void CoverPieces(const Rect& rect, const FillSettings& fill, std::vector<std::vector<Vector2>>& pieces);
};

}  // namespace ink::ui
