#include "engine/render/Sprite.h"

#include <cmath>
#include <vector>

#include "engine/render/Tessellator.h"

namespace ink {

void Sprite::Draw(Tessellator& tessellator, const Affine2D& toScreen, Color tint) const {
  Affine2D m = toScreen * Affine2D{1, 0, 0, 1, -pivot.x * size.x, -pivot.y * size.y};
  float widthScale = std::sqrt(std::fabs(m.Determinant()));
  thread_local std::vector<Vector2> mapped;
  for (const SpriteShape& s : shapes) {
    Color fill = s.fill * tint, stroke = s.stroke * tint;
    float width = s.strokeWidth * widthScale;
    switch (s.kind) {
      case SpriteShape::Kind::Polygon:
      case SpriteShape::Kind::Line:
        mapped.clear();
        for (Vector2 p : s.points) mapped.push_back(m.Apply(p));
        if (s.kind == SpriteShape::Kind::Polygon && fill.a > 0.0f) tessellator.FillPath(mapped, fill, s.triangles, !Tessellator::Covers(stroke, width));
        if (width > 0.0f) tessellator.StrokePath(mapped, width, stroke, s.kind == SpriteShape::Kind::Polygon);
        break;
      case SpriteShape::Kind::Circle:
      case SpriteShape::Kind::Ellipse:
        tessellator.DrawEllipse(m, s.centre, s.radii, fill, stroke, width);
        break;
      case SpriteShape::Kind::Rect:
        tessellator.DrawRoundedRect(m, s.rect, s.cornerRadius, fill, stroke, width);
        break;
    }
  }
}

}  // namespace ink
