/*
 * Answers a death, whatever its reason, by deactivating the object it sits on.
 */
#include "game/level_objects/DeadSimpleImp.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void DeadSimpleImp::DeadAction(DieReason) { gameObject().SetActive(false); }

INK_REGISTER_COMPONENT(DeadSimpleImp)

}  // namespace ink
