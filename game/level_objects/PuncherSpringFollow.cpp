/*
 * Copies a target's world position onto its own object; rotation and scale are untouched, and an
 * empty reference leaves the object where it is.
 */
#include "game/level_objects/PuncherSpringFollow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace ink {

void PuncherSpringFollow::FixedUpdate() {
  if (Transform* target = followObject.get()) transform().SetPosition(target->position());
}

void PuncherSpringFollow::Reflect(FieldVisitor& v) { v.Field("followObject", followObject); }

INK_REGISTER_COMPONENT(PuncherSpringFollow)

}  // namespace ink
