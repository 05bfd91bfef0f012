#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/render/SpriteLookup.h"

namespace ink {
struct Sprite;
}

namespace ink::ui {

// What an image without a sprite draws: its rectangle (corners rounded by cornerRadius) or the
// ellipse inside it.
enum class ImageShape { Rect = 0, Ellipse = 1 };
// Simple draws the whole picture; Filled only the part that the fill settings keep.
enum class ImageType { Simple = 0, Filled = 1 };

inline constexpr EnumEntry kImageShapeNames[] = {{0, "Rect"}, {1, "Ellipse"}};
constexpr std::span<const EnumEntry> EnumNames(ImageShape) { return kImageShapeNames; }
inline constexpr EnumEntry kImageTypeNames[] = {{0, "Simple"}, {1, "Filled"}};
constexpr std::span<const EnumEntry> EnumNames(ImageType) { return kImageTypeNames; }

// A picture stretched over its rectangle: a SpriteLibrary sprite tinted by the colour, or, with
// no sprite, a flat shape in the colour (a rounded card or button, a round clock face) with an
// optional outline. Filled images show a share of themselves: from one side (horizontal,
// vertical) or as a slice swept round the centre (radial, from a side's middle, clockwise or
// not). Flat shapes keep anti-aliased edges along the cut; sprites are cut with hard edges.
// An outline is always drawn whole. A sprite name that is not in the library draws nothing
// (with one warning).
class Image final : public Graphic {
 public:
  Image() = default;

  // The SpriteLibrary sprite drawn; empty: the flat shape.
  const std::string& sprite() const { return sprite_.name; }
  Image& SetSprite(std::string name);
  // The flat shape drawn without a sprite.
  ImageShape shape() const { return shape_; }
  Image& SetShape(ImageShape shape);
  // Radius of the rounded corners of a flat rectangle, canvas pixels (clamped to half a side).
  float cornerRadius() const { return cornerRadius_; }
  Image& SetCornerRadius(float radius);
  // An outline along the edge of a flat shape, centred on it; width in canvas pixels (0: none).
  Image& SetOutline(Color color, float width);
  // Whether a sprite keeps its proportions, centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  Image& SetPreserveAspect(bool value);

  // Whole, or filled by the fill settings.
  ImageType type() const { return type_; }
  Image& SetType(ImageType type);
  // Makes it a filled image with these settings.
  Image& SetFill(FillMethod method, FillOrigin origin = FillOrigin::Default, bool clockwise = true);
  // The share shown, 0 to 1 (values outside are clamped).
  float fillAmount() const { return fill_.amount; }
  Image& SetFillAmount(float amount);
  // How it fills: method, origin, direction and amount.
  const FillSettings& fill() const { return fill_; }

  // Sizes the rectangle to the sprite's native size (PIXELS_PER_SPRITE_UNIT canvas pixels per
  // sprite unit); nothing without a sprite.
  void SetNativeSize();

  void DrawGraphic(GraphicContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  void DrawSprite(GraphicContext& context, const Sprite& sprite, Color color);
  void DrawShape(GraphicContext& context, Color color);

  SpriteLookup sprite_;
  ImageShape shape_ = ImageShape::Rect;
  float cornerRadius_ = 0.0f;
  Color outlineColor_ = Color::clear();
  float outlineWidth_ = 0.0f;
  bool preserveAspect_ = false;
  ImageType type_ = ImageType::Simple;
  FillSettings fill_;
};

}  // namespace ink::ui
