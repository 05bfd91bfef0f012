#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/common/ThemeType.h"

namespace ink {

// Keeps the current theme for the whole run and tells themed views when it changes.
class ThemeHandleEventManager final : public Singleton<ThemeHandleEventManager> {
 public:
  ThemeType themeType = ThemeType::NORMAL;

  static inline Event<ThemeType> OnThemeChangeHandle;

  void SetThemeType(ThemeType t);
};

}  // namespace ink
