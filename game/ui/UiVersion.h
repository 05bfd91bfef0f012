#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace ink {

// Shows "Version " and the application's version on its text (its own object's when unset).
class UiVersion final : public Behaviour {
 public:
  Ref<ui::Text> versionText;

 protected:
  void OnEnable() override;
};

}  // namespace ink
