#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/level_objects/IDead.h"

namespace ink {

class BoxCollider2D;
class MainCharacterVisual;
class Rigidbody2D;

// A character to rescue. It hangs still until play starts, then falls as a body; it reacts to
// bees (fear, a first sting, a hurt loop) and dies of hazards. Any sting or death loses the
// level. Each reaction starts at most once; fear is blocked once stung and allowed again only
// after Idle clears it. A dead character reacts to nothing.
class MainCharacter final : public Behaviour, public IDead {
 public:
  MainCharacter() = default;
  MainCharacter(const MainCharacter&) = delete;
  MainCharacter& operator=(const MainCharacter&) = delete;

  Ref<Rigidbody2D> myRb;
  Ref<MainCharacterVisual> visualCharacter;
  // The body's box, and the size and offset (the character's own units) it takes on death so
  // that it lies on the ground with the figure's death pose. Unchanged when no size is given.
  Ref<BoxCollider2D> bodyCollider;
  Vector2 deadBodySize;
  Vector2 deadBodyOffset;
  bool isDead = false;  // stings alone never set it
  bool isRunScareAnim = false;
  bool isRunBeeHurtAnim = false;
  bool isRunWinAnim = false;
  bool isRunDeathAnim = false;
  bool isRunBeeKickAnim = false;

  // Play starts: the body falls and is pushed.
  void Active();
  // Play ended: the body stops where it is.
  void Deactivate();
  // A hazard kills the character: it dies, the death is logged while the level is still in
  // play, and the level is lost. A dead character is told again without effect.
  void DeadAction(DieReason die) override;
  // Marks the character dead, plays its death and the hurt sound, and lays its body down.
  void Dead();
  // Raised by Lose: the play screen's clock hears it and ignores it once the outcome is settled.
  static inline Event<> eventLost;

  // Reports the loss to the clock, which ignores reports once the outcome is settled.
  void Lose();
  // The reaction to the first sting.
  void BeeKick();
  // The hurt loop of later stings, with its sound.
  void BeeHurt();
  void Scare();
  // The victory dance of a survivor.
  void Win();
  // Back to idle, which allows fear again; stung and dead characters stay as they are.
  void Idle();
  // The death look without dying.
  void DeadSprite();
  bool IsDead() const { return isDead; }

  // File fields: myRb, visualCharacter, bodyCollider, deadBodySize, deadBodyOffset.
  void Reflect(FieldVisitor& v) override;

 protected:
  // Hangs where the level placed it.
  void Start() override;

 private:
  void LieDown();
};

}  // namespace ink
