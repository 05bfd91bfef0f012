#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/ThemeType.h"

namespace ink {

class SkeletonAnimation;

// Dresses an animated skeleton in the level (skeletonAnim) or on a screen (skeletonAnimUI) in a
// skin by theme, at once when the theme changes; a list of one skin leaves the skeleton alone.
class ThemeSpine final : public Behaviour {
 public:
  Ref<SkeletonAnimation> skeletonAnim;
  Ref<SkeletonAnimation> skeletonAnimUI;
  std::vector<std::string> themeSkin;
  ThemeType themeType = ThemeType::NORMAL;

  void ApplyTheme(ThemeType t);

  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace ink
