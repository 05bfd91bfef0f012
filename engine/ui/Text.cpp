/*
 * Draws a text block as one cached picture stretched over the spot its anchor picks in the
 * rectangle. The setters only store values; DrawGraphic reads them on each draw, chooses a render
 * scale, fetches the picture from TextCache and submits it for the shadow, the outline and the
 * face in turn. All layers share that picture and differ in offset and colour, so the order of the
 * draws is what keeps the face on top.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(Text)

namespace {
TextAlign LineAlign(TextAnchor a) {
  // Anchors are numbered row by row in threes, so the remainder is the column: LowerRight, 8,
  // gives 2.
  switch (static_cast<int>(a) % 3) {
    case 0: return TextAlign::Left;
    case 2: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}
}  // namespace

Text& Text::SetText(std::string text) {
  text_ = std::move(text);
  return *this;
}

Text& Text::SetFontSize(float size) {
  // NaN and infinity become 0, a size DrawGraphic skips.
  fontSize_ = std::isfinite(size) ? std::max(0.0f, size) : 0.0f;
  return *this;
}

Text& Text::SetAlignment(TextAnchor anchor) {
  alignment_ = anchor;
  return *this;
}

Text& Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  return *this;
}

Text& Text::SetShadow(Color color, Vector2 offset) {
  shadowColor_ = color;
  shadowOffset_ = offset;
  return *this;
}

Text& Text::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.0f, width);
  return *this;
}

Vector2 Text::preferredSize() const {
  float wrapWidth = wrap_ ? rectTransform().rect().width : 0.0f;
  return TextCache::Measure(text_, fontSize_, wrapWidth);
}

void Text::DrawGraphic(GraphicContext& context) {
  if (text_.empty() || fontSize_ <= 0.0f || context.canvasScale <= 0.0f) return;
  Color c = DrawColor(context);
  // A fully clear face also hides the shadow and the outline.
  if (c.a <= 0.0f) return;
  // Render at the on-screen size rounded to a step of the canvas's scale, and stretch the
  // picture over the rest: a pulse reuses a few pictures instead of making one per frame.
  float scale = context.pixelsPerUnit / context.canvasScale;
  // With a step of 0.25, a scale of 1.1 becomes 4 steps, so the picture is made at 1.0 and
  // stretched by 1.1. At least one step remains, so a tiny label never asks for size 0.
  float steps = std::max(1.0f, std::round(scale / TEXT_SCALE_STEP));
  float perUnit = steps * TEXT_SCALE_STEP * context.canvasScale;
  const Rect& r = context.rect;
  // Wrap width and font size grow by the same factor, which keeps line breaks steady across
  // scales.
  float wrapWidth = wrap_ ? r.width * perUnit : 0.0f;
  const ink::Image* picture = TextCache::Get(text_, fontSize_ * perUnit, LineAlign(alignment_), wrapWidth);
  if (!picture) return;
  Vector2 size{static_cast<float>(picture->width()) / perUnit, static_cast<float>(picture->height()) / perUnit};
  int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  float left = column == 0 ? r.xMin() : column == 2 ? r.xMax() - size.x : r.center().x - 0.5f * size.x;
  // The rectangle's y points up, so the block hangs down from top; a bottom row adds its height to
  // yMin.
  float top = row == 0 ? r.yMax() : row == 2 ? r.yMin() + size.y : r.center().y + 0.5f * size.y;
  const Affine2D& m = context.toScreen;
  Vector2 origin = m.Apply({left, top});
  // Upright text at its exact size lands on whole pixels, so it stays sharp.
  bool upright = m.b == 0.0f && m.c == 0.0f && std::fabs(perUnit - context.pixelsPerUnit) < 1e-4f;
  // Worked out once from the unshifted corner and shared by every layer, so shadow and rim keep
  // their exact distance from the face.
  Vector2 snap = upright ? Vector2(std::round(origin.x), std::round(origin.y)) - origin : Vector2{};
  auto draw = [&](Vector2 offset, Color color) {
    Vector2 corners[4] = {{left, top}, {left + size.x, top}, {left + size.x, top - size.y}, {left, top - size.y}};
    for (Vector2& p : corners) p = m.Apply(p + offset) + snap;
    context.tessellator.DrawImage(*picture, corners, color);
  };
  // Shadow and rim have colours of their own, so the inherited alpha and the transition tint's
  // alpha are applied here for them to fade with the face.
  float groupAlpha = context.alpha * transitionTint().a;
  if (shadowColor_.a > 0.0f) draw(shadowOffset_, shadowColor_.WithAlpha(shadowColor_.a * groupAlpha));
  if (outlineColor_.a > 0.0f && outlineWidth_ > 0.0f) {
    Color rim = outlineColor_.WithAlpha(outlineColor_.a * groupAlpha);
    // Eight copies, 45 degrees apart, form the rim: at width 4 the second one shifts by about
    // (2.83, 2.83).
    for (int i = 0; i < 8; ++i) {
      float angle = static_cast<float>(i) * 0.785398f;
      draw(Vector2(std::cos(angle), std::sin(angle)) * outlineWidth_, rim);
    }
  }
  draw({}, c);
}

void Text::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  v.Field("text", text_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
  v.Field("wrap", wrap_);
  v.Field("shadowColor", shadowColor_);
  v.Field("shadowOffset", shadowOffset_);
  v.Field("outlineColor", outlineColor_);
  v.Field("outlineWidth", outlineWidth_);
}

}  // namespace ink::ui
