#pragma once

#include "engine/core/Behaviour.h"
#include "game/common/ThemeType.h"

namespace ink {

// A view that follows the run's theme: dressed for the current theme whenever it is enabled, and
// at once whenever the theme changes after its first frame.
class ThemedView : public Behaviour {
 public:
  ThemeType themeType = ThemeType::NORMAL;  // the theme last applied

  void ApplyTheme(ThemeType t);

 protected:
  // What the view shows in theme `t`.
  virtual void Dress(ThemeType t) = 0;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace ink
