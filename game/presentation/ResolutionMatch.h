#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

class Camera;

// Fits the camera to the screen's shape so that at least 10.8 x 19.2 world units always show:
// narrow phones see more height, wide tablets keep the 9:16 height.
class ResolutionMatch final : public Behaviour {
 public:
  static constexpr float kVisibleWidth = 10.8f;
  static constexpr float kHalfHeight = 9.6f;

  Ref<Camera> mCamera;

  // The orthographic half-height for a screen of aspect width / height.
  static float HalfHeightFor(float aspect);

 protected:
  void Start() override;
};

}  // namespace ink
