/*
 * Decides whether the button shows by the theme and, while it shows, refreshes its lock and badge
 * every frame from saved progress. The theme is read once in Start and again at each change event,
 * so it may be set before or after the button appears.
 */
#include "game/ui/HalloweenButtonSelectLevel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/HalloweenModeLevelController.h"
#include "game/progress/SLSystem.h"
#include "game/ui/UiMenu.h"

namespace ink {

void HalloweenButtonSelectLevel::Awake() {
  // The theme arrives with the remote values, which may come after the first frame.
  Ref<HalloweenButtonSelectLevel> self(this);
  // Subscribed until OnDestroy rather than while shown: a button hidden by ShowForTheme must still
  // hear the change that brings it back.
  themeListener_ = ThemeHandleEventManager::OnThemeChangeHandle.Subscribe([self](ThemeType) {
    if (self) self->ShowForTheme();
  });
}

void HalloweenButtonSelectLevel::OnDestroy() { ThemeHandleEventManager::OnThemeChangeHandle.Unsubscribe(themeListener_); }

void HalloweenButtonSelectLevel::Start() { ShowForTheme(); }

void HalloweenButtonSelectLevel::ShowForTheme() {
  auto* theme = ThemeHandleEventManager::Instance();
  // Without a theme manager the button stays hidden.
  gameObject().SetActive(theme && theme->themeType == ThemeType::HALLOWEEN);
}

void HalloweenButtonSelectLevel::Update() {
  // Strictly greater, so a player whose current level is the unlock level itself still sees the
  // lock.
  bool open = SLSystem::GetLevelCurrentMode(GameMode::NORMAL) > HalloweenModeLevelController::LevelUnlockMode;
  if (GameObject* lock = lockGameObject.get()) lock->SetActive(!open);
  if (GameObject* badge = notiHalloween.get()) {
    badge->SetActive(open && !PlayerPrefs::HasKey(UiMenu::FIRST_CLICK_HALLOWEEN_KEY));
  }
}

INK_REGISTER_COMPONENT(HalloweenButtonSelectLevel)

}  // namespace ink
