/*
 * Draws a rectangle's content as a sprite when a sprite name is set, otherwise as an ellipse or
 * rounded rectangle. Complete images go straight to the context's tessellator. For a partial fill,
 * a sprite is tessellated aside and its triangles are clipped, while a shape has its outline cut
 * before filling. Setters only store values, which the next draw reads.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/PathBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tessellator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriangleClipper.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(Image)

namespace {
// Scratch buffers for partial fills; drawing runs on the main thread only.
struct FillScratch {
  DrawList list;
  // Writes into the list above, so the two must stay together and the list must be cleared before
  // each use.
  Tessellator tessellator{list};
  TriangleClipper clipper;
  std::vector<Vector2> outline, local, kept;
  std::vector<std::vector<Vector2>> pieces;
};
FillScratch& Scratch() {
  // Made on first use and shared by all images, so its contents hold only within one draw call.
  static FillScratch scratch;
  return scratch;
}
}  // namespace

Image& Image::SetSprite(std::string name) {
  sprite_.name = std::move(name);
  return *this;
}

Image& Image::SetShape(ImageShape shape) {
  shape_ = shape;
  return *this;
}

Image& Image::SetCornerRadius(float radius) {
  // With zero as the first argument, std::max also turns NaN into zero.
  cornerRadius_ = std::max(0.0f, radius);
  return *this;
}

Image& Image::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.0f, width);
  return *this;
}

Image& Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  return *this;
}

Image& Image::SetType(ImageType type) {
  type_ = type;
  return *this;
}

Image& Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
  // Choosing a fill switches the type too; the amount is left as it was.
  type_ = ImageType::Filled;
  fill_.method = method;
  fill_.origin = origin;
  fill_.clockwise = clockwise;
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  // Infinity and NaN both become an empty fill; clamping alone would make infinity a full one.
  fill_.amount = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
  return *this;
}

void Image::SetNativeSize() {
  // A sprite that cannot be found leaves the size unchanged.
  if (const Sprite* s = sprite_.Get()) rectTransform().SetSize(s->size * PIXELS_PER_SPRITE_UNIT);
}

void Image::DrawGraphic(GraphicContext& context) {
  Color c = DrawColor(context);
  // The name decides, not the lookup: a named sprite that is not found draws nothing and does not
  // fall back to the shape.
  if (!sprite_.name.empty()) {
    const Sprite* s = sprite_.Get();
    if (s && c.a > 0.0f) DrawSprite(context, *s, c);
    return;
  }
  DrawShape(context, c);
}

void Image::DrawSprite(GraphicContext& context, const Sprite& sprite, Color color) {
  Rect box = context.rect;
  if (preserveAspect_ && sprite.size.x > 0.0f && sprite.size.y > 0.0f && box.height > 0.0f) {
    // The smaller ratio fits the whole sprite: a 2 x 2 sprite in a 200 x 100 box gets k = min(100,
    // 50) = 50, so it is drawn 100 x 100 about the box's centre.
    float k = std::min(box.width / sprite.size.x, box.height / sprite.size.y);
    Vector2 size = sprite.size * k;
    box = {box.center().x - 0.5f * size.x, box.center().y - 0.5f * size.y, size.x, size.y};
  }
  // A sprite with no extent on an axis gets scale 0 there, which avoids a division by zero.
  float sx = sprite.size.x > 0.0f ? box.width / sprite.size.x : 0.0f;
  float sy = sprite.size.y > 0.0f ? box.height / sprite.size.y : 0.0f;
  // Sprite units about its pivot -> the box in the image's units -> the screen.
  Affine2D m = context.toScreen * Affine2D{sx, 0.0f, 0.0f, sy, box.x + sprite.pivot.x * box.width,
                                            box.y + sprite.pivot.y * box.height};
  // A filled image at amount 1 needs no cutting and takes the direct path.
  bool partial = type_ == ImageType::Filled && fill_.amount < 1.0f;
  if (!partial) {
    sprite.Draw(context.tessellator, m, color);
    return;
  }
  if (fill_.amount <= 0.0f) return;
  FillScratch& s = Scratch();
  s.list.Clear();
  sprite.Draw(s.tessellator, m, color);
  ImageFill::CoverPieces(context.rect, fill_, s.pieces);
  for (auto& piece : s.pieces) {
    // The pieces come in the image's units, but the scratch triangles are already in target
    // pixels, so the pieces must be mapped before clipping.
    for (Vector2& p : piece) p = context.toScreen.Apply(p);
    auto sides = TriangleClipper::PolygonSides(piece);
    // Each piece cuts the same full list and appends its share, so overlapping pieces would blend
    // twice where the sprite is translucent.
    s.clipper.AppendClipped(s.list, context.tessellator.drawList(), sides);
  }
}

void Image::DrawShape(GraphicContext& context, Color color) {
  // Canvas pixels to target pixels: a width of 4 at 1.5 pixels per unit strokes 6 wide.
  float strokeWidth = outlineWidth_ * context.pixelsPerUnit;
  // The outline takes the tint and group alpha but not the image's own colour, so SetAlpha on the
  // image does not fade it.
  Color stroke = outlineColor_ * transitionTint();
  stroke.a *= context.alpha;
  const Rect& r = context.rect;
  bool partial = type_ == ImageType::Filled && fill_.amount < 1.0f;
  if (!partial) {
    if (shape_ == ImageShape::Ellipse) {
      context.tessellator.DrawEllipse(context.toScreen, r.center(), r.size() * 0.5f, color, stroke, strokeWidth);
    } else {
      context.tessellator.DrawRoundedRect(context.toScreen, r, cornerRadius_, color, stroke, strokeWidth);
    }
    return;
  }
  FillScratch& s = Scratch();
  s.outline.clear();
  if (shape_ == ImageShape::Ellipse) {
    PathBuilder::AppendEllipse(s.outline, context.toScreen, r.center(), r.size() * 0.5f);
  } else {
    PathBuilder::AppendRoundedRect(s.outline, context.toScreen, r, cornerRadius_);
  }
  // A map this close to flat cannot be inverted usefully, so neither fill nor outline is drawn.
  if (std::fabs(context.toScreen.Determinant()) < 1e-12f) return;
  if (color.a > 0.0f && fill_.amount > 0.0f) {
    // Cut the outline in the image's own units, so a radial sweep keeps its angles.
    Affine2D toLocal = context.toScreen.Inverse();
    s.local.clear();
    for (Vector2 p : s.outline) s.local.push_back(toLocal.Apply(p));
    ImageFill::ClipOutline(s.local, r, fill_, s.kept);
    // Back to target pixels, which FillPath gets here without a matrix.
    for (Vector2& p : s.kept) p = context.toScreen.Apply(p);
    context.tessellator.FillPath(s.kept, color);
  }
  // Strokes the uncut outline, so the border stays whole at any fill amount, including 0.
  if (strokeWidth > 0.0f && stroke.a > 0.0f) context.tessellator.StrokePath(s.outline, strokeWidth, stroke, true);
}

void Image::Reflect(FieldVisitor& v) {
  // The base's colour and raycast fields come first. The sprite is kept by name alone, and the
  // fill settings are spread over separate fields.
  Graphic::Reflect(v);
  v.Field("sprite", sprite_.name);
  v.Field("shape", shape_);
  v.Field("cornerRadius", cornerRadius_);
  v.Field("outlineColor", outlineColor_);
  v.Field("outlineWidth", outlineWidth_);
  v.Field("preserveAspect", preserveAspect_);
  v.Field("imageType", type_);  // "type" names the component in files
  v.Field("fillMethod", fill_.method);
  v.Field("fillOrigin", fill_.origin);
  v.Field("fillClockwise", fill_.clockwise);
  v.Field("fillAmount", fill_.amount);
}

}  // namespace ink::ui
