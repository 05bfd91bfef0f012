/*
 * Stores the theme before raising the event, so a listener that reads themeType sees the new
 * value.
 */
#include "game/common/ThemeHandleEventManager.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void ThemeHandleEventManager::SetThemeType(ThemeType t) {
  themeType = t;
  OnThemeChangeHandle.Raise(t);
}

INK_REGISTER_COMPONENT(ThemeHandleEventManager)

}  // namespace ink
