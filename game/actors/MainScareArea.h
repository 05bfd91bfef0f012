#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

class MainCharacter;

// The wide trigger area around a character: a bee entering it frightens the character.
class MainScareArea final : public Behaviour, public CollisionHandler {
 public:
  MainScareArea() = default;
  MainScareArea(const MainScareArea&) = delete;
  MainScareArea& operator=(const MainScareArea&) = delete;

  Ref<MainCharacter> mainCharacter;

  // File fields: mainCharacter.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace ink
