#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class SpriteRenderer;

// Shows one of its sprites, drawn at random on its first frame.
class BallSpriteChange final : public Behaviour {
 public:
  Ref<SpriteRenderer> mainSpr;  // its own renderer when not set
  std::vector<std::string> spriteChange;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace ink
