#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/ThemePosition.h"

namespace ink {

namespace ui {
class RectTransform;
}  // namespace ui

// Moves a screen element to its place for the run's theme on its first frame: the first entry of
// that theme wins; with none the element stays where it is.
class DynamicPositionUiTheme final : public Behaviour {
 public:
  Ref<ui::RectTransform> rectTransform;  // its own when not set
  std::vector<ThemePosition> themePositions;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace ink
