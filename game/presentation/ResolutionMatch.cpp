/*
 * Sets the camera's orthographic size once, at start.
 */
#include "game/presentation/ResolutionMatch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ink {

float ResolutionMatch::HalfHeightFor(float aspect) {
  // 0.5625 is 9:16, where both branches agree: 10.8 / 1.125 = 9.6. An aspect of 0.45 gives 12.
  return aspect <= 0.5625f ? kVisibleWidth / (2.0f * aspect) : kHalfHeight;
}

void ResolutionMatch::Start() {
  Camera* camera = mCamera.get();
  if (!camera || Screen::height() <= 0) return;
  camera->SetOrthographicSize(HalfHeightFor(camera->aspect()));
}

INK_REGISTER_COMPONENT(ResolutionMatch)

}  // namespace ink
