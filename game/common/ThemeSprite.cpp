/*
 * Chooses a sprite from the hub's current theme each time the object is enabled. It does not
 * listen for theme changes, so an enabled sprite keeps its look until it is next enabled.
 */
#include "game/common/ThemeSprite.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/ThemeHandleEventManager.h"

namespace ink {

void ThemeSprite::Reflect(FieldVisitor& v) {
  v.Field("sprRenderer", sprRenderer);
  v.Field("sprites", sprites);
}

void ThemeSprite::Awake() {
  if (!sprRenderer) sprRenderer = GetComponent<SpriteRenderer>();
}

void ThemeSprite::OnEnable() {
  SpriteRenderer* renderer = sprRenderer.get();
  if (!renderer) return;
  auto* hub = ThemeHandleEventManager::Instance();
  // Without a hub the normal theme's entry, index 0, is used.
  auto index = static_cast<size_t>(ToInt(hub ? hub->themeType : ThemeType::NORMAL));
  if (sprites.size() > 1 && index < sprites.size()) {
    renderer->SetSprite(sprites[index]);
    renderer->SetEnabled(true);
  } else {
    renderer->SetEnabled(false);
  }
  // A single sprite fails the size test above and is hidden there, so it is shown again here.
  if (sprites.size() == 1) {
    renderer->SetSprite(sprites[0]);
    renderer->SetEnabled(true);
  }
}

INK_REGISTER_COMPONENT(ThemeSprite)

}  // namespace ink
