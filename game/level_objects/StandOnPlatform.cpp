/*
 * Records the object's current parent in Start, replacing any oldParent read from the file.
 */
#include "game/level_objects/StandOnPlatform.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void StandOnPlatform::Start() { oldParent = transform().parent(); }

INK_REGISTER_COMPONENT(StandOnPlatform)

}  // namespace ink
