/*
 * Stretches the coil with a tween on its local scale, leaving x and z as they are.
 */
#include "game/level_objects/PuncherSpring.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ink {

void PuncherSpring::StartSpring() {
  Transform& t = transform();
  Vector3 to = t.localScale();
  // The target is the y scale itself, not a factor on the current one, so a second call stretches
  // no further.
  to.y = scale;
  Tweens::Scale(t, to, duration).SetEase(Ease::OutBounce);
}

void PuncherSpring::Reflect(FieldVisitor& v) {
  v.Field("scale", scale);
  v.Field("duration", duration);
}

INK_REGISTER_COMPONENT(PuncherSpring)

}  // namespace ink
