/*
 * Looks up the current theme in a list of positions and moves the element to the matching one.
 * This happens once, in Start, and nothing here subscribes to theme changes, so a later change
 * does not move the element.
 */
#include "game/common/DynamicPositionUiTheme.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ThemeHandleEventManager.h"

namespace ink {

void DynamicPositionUiTheme::Reflect(FieldVisitor& v) {
  v.Field("rectTransform", rectTransform);
  v.Field("themePositions", themePositions);
}

void DynamicPositionUiTheme::Start() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  ui::RectTransform* rect = rectTransform.get();
  auto* hub = ThemeHandleEventManager::Instance();
  // Without the hub there is no theme to look up.
  if (!rect || !hub) return;
  for (const ThemePosition& place : themePositions) {
    if (place.themeType != hub->themeType) continue;
    rect->SetAnchoredPosition({place.position_x, place.position_y});
    return;
  }
}

INK_REGISTER_COMPONENT(DynamicPositionUiTheme)

}  // namespace ink
