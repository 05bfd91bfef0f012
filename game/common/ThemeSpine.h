#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/ThemedView.h"

namespace ink {

class SkeletonAnimation;

// Dresses an animated skeleton in the level (skeletonAnim) or on a screen (skeletonAnimUI) in a
// skin by theme, at once when the theme changes; a list of one skin leaves the skeleton alone.
class ThemeSpine final : public ThemedView {
 public:
  Ref<SkeletonAnimation> skeletonAnim;
  Ref<SkeletonAnimation> skeletonAnimUI;
  std::vector<std::string> themeSkin;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Dress(ThemeType t) override;
};

}  // namespace ink
