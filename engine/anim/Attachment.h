#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace ink {

enum class AttachmentType { Line, Circle, Ellipse, Polygon, Sprite };

// A vector shape a slot shows, in its own space, placed on the slot's bone by `local`. All sizes
// are skeleton units (the skeleton's object scales them into the world). A renderer draws it at
// SkeletonDrawItem::world, tinting every colour by SkeletonDrawItem::color.
struct Attachment {
  std::string name;
  AttachmentType type = AttachmentType::Line;
  // Offset, rotation (degrees) and scale on the bone.
  Affine2D local;
  // Line: the polyline (round ends, round joins). Polygon: the outline, closed.
  std::vector<Vector2> points;
  // Line: joins the last point back to the first.
  bool closed = false;
  // Circle: radius. Ellipse: half-width (x) and half-height (y).
  Vector2 radii;
  // Line: its width; Circle, Ellipse, Polygon: the outline's width (0: no outline).
  float width = 0.0f;
  // Circle, Ellipse, Polygon: the inside (none: not filled).
  std::optional<Color> fill;
  // The line's or outline's colour; every line has one (ink black unless set).
  std::optional<Color> stroke;
  // Sprite: a name in the vector sprite library, drawn centred at the origin at `size`.
  std::string sprite;
  Vector2 size{1.0f, 1.0f};
};

}  // namespace ink
