#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class SpriteRenderer;

// A level sprite by theme, chosen when it is enabled: one sprite shows in every theme, none
// hides the renderer, an empty entry shows nothing in that theme.
class ThemeSprite final : public Behaviour {
 public:
  Ref<SpriteRenderer> sprRenderer;  // its own renderer when not set
  std::vector<std::string> sprites;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace ink
