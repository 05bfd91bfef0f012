#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

namespace ui {
class RectTransform;
}  // namespace ui

enum class CenterType { HORIZONTAL = 0, VERTICAL = 1, FREE = 2 };

inline constexpr EnumEntry kCenterTypeNames[] = {{0, "HORIZONTAL"}, {1, "VERTICAL"}, {2, "FREE"}};
constexpr std::span<const EnumEntry> EnumNames(CenterType) { return kCenterTypeNames; }

// Keeps a screen element at the middle of others, every frame: across (HORIZONTAL), up and down
// (VERTICAL) or both (FREE). The depth is always the others' average.
class ReCenterRectTransform final : public Behaviour {
 public:
  std::vector<Ref<ui::RectTransform>> rectTrans;
  Ref<ui::RectTransform> rectT;  // its own when not set
  CenterType centerType = CenterType::HORIZONTAL;

  void Recenter();

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override { Recenter(); }
  void Update() override { Recenter(); }

 private:
  bool warned_ = false;
};

}  // namespace ink
