/*
 * Registers NetJoint as a component; it has no fields to reflect.
 */
#include "game/level_objects/NetJoint.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

INK_REGISTER_COMPONENT(NetJoint)

}  // namespace ink
