#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"

namespace ink {

// A screen figure dressed in the player's current skin each time it shows, playing `mainAnim`.
class ChangeAnimSpinRuntime final : public Behaviour {
 public:
  Ref<SkeletonAnimation> mainPreviewAnim;
  std::string mainAnim;

 protected:
  void OnEnable() override;
};

}  // namespace ink
