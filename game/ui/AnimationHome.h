#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"

namespace ink {

// A home screen figure that plays `anim1` once and then loops `anim2`, starting over every
// kRestartSeconds while it is shown.
class AnimationHome final : public Behaviour {
 public:
  static constexpr float kRestartSeconds = 30.0f;

  Ref<SkeletonAnimation> uiSpine;
  std::string anim1;
  std::string anim2;

 protected:
  void OnEnable() override;

 private:
  Routine Loop();
};

}  // namespace ink
