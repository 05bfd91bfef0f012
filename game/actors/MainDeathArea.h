#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"
#include "game/session/GameTags.h"

namespace ink {

class MainCharacter;

// The trigger area around a character's body. A bee entering it stings the character (the
// first sting is logged and loses the level; the third and later ones start the hurt loop); a
// touch of spikes, poison or a death bound kills it in a puff of smoke.
class MainDeathArea final : public Behaviour, public CollisionHandler {
 public:
  static constexpr std::string_view BeeTag = GameTags::BEE;

  MainDeathArea() = default;
  MainDeathArea(const MainDeathArea&) = delete;
  MainDeathArea& operator=(const MainDeathArea&) = delete;

  Ref<MainCharacter> mainCharacter;
  // Stings received in this level.
  int counting = 0;

  // The lethal contact: the loss, the death, the character gone in a puff with a bang.
  void Die();

  // File fields: mainCharacter.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Sting(MainCharacter& character);
};

}  // namespace ink
