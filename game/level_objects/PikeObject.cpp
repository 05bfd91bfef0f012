/*
 * Answers a kill by switching the whole object off, not destroying it.
 */
#include "game/level_objects/PikeObject.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void PikeObject::DeadAction(DieReason) { gameObject().SetActive(false); }

INK_REGISTER_COMPONENT(PikeObject)

}  // namespace ink
