/*
 * Connects a view to the theme hub: OnEnable catches up with the current theme, and the
 * subscription made in Start brings later changes. It lasts until OnDestroy, so a disabled view is
 * dressed as well.
 */
#include "game/common/ThemedView.h"

#include "engine/core/Ref.h"
#include "game/common/ThemeHandleEventManager.h"

namespace ink {

void ThemedView::ApplyTheme(ThemeType t) {
  themeType = t;
  Dress(t);
}

void ThemedView::Start() {
  Ref<ThemedView> self(this);
  subscription_ = ThemeHandleEventManager::OnThemeChangeHandle.Subscribe([self](ThemeType t) {
    if (ThemedView* view = self.get()) view->ApplyTheme(t);
  });
}

void ThemedView::OnEnable() {
  if (auto* hub = ThemeHandleEventManager::Instance()) ApplyTheme(hub->themeType);
}

void ThemedView::OnDestroy() { ThemeHandleEventManager::OnThemeChangeHandle.Unsubscribe(subscription_); }

}  // namespace ink
