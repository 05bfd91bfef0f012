/*
 * Deactivates its own object when play starts; nothing here activates it again.
 */
#include "game/level_objects/DisableWhenPlayGameObject.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void DisableWhenPlayGameObject::StartGame() { gameObject().SetActive(false); }

INK_REGISTER_COMPONENT(DisableWhenPlayGameObject)

}  // namespace ink
