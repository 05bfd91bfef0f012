/*
 * Fits four walls to the camera's view, once, after a delay. Start only launches the PlaceWalls
 * coroutine; a camera that resizes later does not move the walls again.
 */
#include "game/level_objects/BoundGameCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/WaitFor.h"
#include "engine/render/Camera.h"
#include "game/level_objects/LevelObjectTuning.h"

namespace ink {

void BoundGameCollider::Start() { StartCoroutine(PlaceWalls()); }

Routine BoundGameCollider::PlaceWalls() {
  co_await WaitFor::Seconds(LevelObjectTuning::BOUNDS_DELAY);
  const Camera* camera = Camera::main();
  if (!camera) {
    Log::Warning("BoundGameCollider '{}': no main camera, the walls stay where they are", gameObject().name());
    co_return;
  }
  float h = camera->orthographicSize();
  // The orthographic size is half the view's height, so w is half its width: size 5 and aspect 2
  // put the side walls at x = -10 and 10, and the upper one at y = 5 plus the margin. A wall that
  // is not set is skipped.
  float w = h * camera->aspect();
  float m = LevelObjectTuning::BOUNDS_MARGIN;
  if (up) up->SetPosition({0.0f, h + m, 0.0f});
  if (down) down->SetPosition({0.0f, -(h + m), 0.0f});
  if (left) left->SetPosition({-w, 0.0f, 0.0f});
  if (right) right->SetPosition({w, 0.0f, 0.0f});
}

void BoundGameCollider::Reflect(FieldVisitor& v) {
  v.Field("up", up);
  v.Field("down", down);
  v.Field("left", left);
  v.Field("right", right);
}

INK_REGISTER_COMPONENT(BoundGameCollider)

}  // namespace ink
