#include "game/level_objects/RotateComponent.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void RotateComponent::Update() {
  if (isStarted) transform().Rotate(-rotateSpeed);
}

void RotateComponent::Reflect(FieldVisitor& v) {
  v.Field("isStarted", isStarted);
  v.Field("rotateSpeed", rotateSpeed);
}

INK_REGISTER_COMPONENT(RotateComponent)

}  // namespace ink
