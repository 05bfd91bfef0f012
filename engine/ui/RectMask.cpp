/*
 * Only registers the component; the raycaster looks for it on objects.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(RectMask)

}  // namespace ink::ui
