#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/math/Vector2.h"

namespace ink::ui {

// Where a text block sits in its rectangle; the horizontal part also aligns its lines.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

inline constexpr EnumEntry kTextAnchorNames[] = {
    {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"}, {4, "MiddleCenter"},
    {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"}, {8, "LowerRight"}};
constexpr std::span<const EnumEntry> EnumNames(TextAnchor) { return kTextAnchorNames; }

// A text label in the game's bold rounded font (the only face), in its colour. Lines break at
// "\n" and, with wrapping on, between words to fit the rectangle's width; text that does not
// fit overflows the rectangle rather than being cut. An optional outline and drop shadow
// (offsets in canvas pixels) help it read over busy backgrounds.
class Text final : public Graphic {
 public:
  Text() = default;

  // The text shown, UTF-8; "\n" starts a new line.
  const std::string& text() const { return text_; }
  Text& SetText(std::string text);
  // Height of a line, canvas pixels.
  float fontSize() const { return fontSize_; }
  Text& SetFontSize(float size);
  // Where the block sits in the rectangle, and how its lines align.
  TextAnchor alignment() const { return alignment_; }
  Text& SetAlignment(TextAnchor anchor);
  // Whether lines wrap between words at the rectangle's width.
  bool wrap() const { return wrap_; }
  Text& SetWrap(bool wrap);
  // A copy drawn under the text, moved by `offset` (canvas pixels, y up); a clear colour: none.
  Text& SetShadow(Color color, Vector2 offset = {4.0f, -4.0f});
  // A rim of `width` canvas pixels round every letter; a clear colour or width 0: none.
  Text& SetOutline(Color color, float width);

  // The size the text takes at its font size, canvas pixels (wrapped to the rectangle when
  // wrapping is on); zero when it is empty or the font cannot be read.
  Vector2 preferredSize() const;

  void DrawGraphic(GraphicContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  Color shadowColor_ = Color::clear();
  Vector2 shadowOffset_{4.0f, -4.0f};
  Color outlineColor_ = Color::clear();
  float outlineWidth_ = 0.0f;
};

}  // namespace ink::ui
