#include "game/level_objects/RotateComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace ink {

void RotateComponent::Update() {
  // The step is per frame, so a paused game (time scale 0) must be told apart by hand.
  if (isStarted && Time::timeScale() > 0.0f) transform().Rotate(-rotateSpeed);
}

void RotateComponent::Reflect(FieldVisitor& v) {
  v.Field("isStarted", isStarted);
  v.Field("rotateSpeed", rotateSpeed);
}

INK_REGISTER_COMPONENT(RotateComponent)

}  // namespace ink
