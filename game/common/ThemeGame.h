#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/ThemedView.h"

namespace ink {

namespace ui {
class Image;
class Text;
}  // namespace ui

// Whether a themed image takes its sprite's own size.
enum class ImageType { SetNativeSize = 0, None = 1 };

inline constexpr EnumEntry kImageTypeNames[] = {{0, "SetNativeSize"}, {1, "None"}};
constexpr std::span<const EnumEntry> EnumNames(ImageType) { return kImageTypeNames; }

// Dresses a screen image and its text by the run's theme, at once when the theme changes. Each
// list is indexed by ThemeType; a list of one entry (or none) is the same in every theme. An
// empty sprite entry hides the image in that theme. Our screens are flat vector cards, so the
// image's colour can be themed too (colorImage), the way the sprite is, as long as the image still
// shows one of the listed colours.
class ThemeGame final : public ThemedView {
 public:
  ImageType typeImage = ImageType::None;
  Ref<ui::Image> targetGraphic;  // its own image when not set
  Ref<ui::Text> textColorTMP;
  std::vector<Color> colorTextTMP;
  std::vector<std::string> themeSprite;
  std::vector<Color> colorImage;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Dress(ThemeType t) override;
};

}  // namespace ink
