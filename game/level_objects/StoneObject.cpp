/*
 * Holds a stone still until play starts, then decides on each new contact whether to kill. The
 * contact passes the exempt tags, the stone's size and the impact speed before an IDead is looked
 * for. EndGame leaves all this running, so a stone can still kill after play ends.
 */
#include "game/level_objects/StoneObject.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/LevelObjectTuning.h"
#include "game/session/GameTags.h"

namespace ink {

namespace {

// What a stone never harms, by tag.
constexpr std::array<std::string_view, 5> kUnharmed = {GameTags::STONE, GameTags::PIKE, GameTags::BOMB,
                                                       GameTags::BEE, GameTags::WOOD};

}  // namespace

void StoneObject::Start() {
  if (myRb) myRb->SetBodyType(RigidbodyType2D::Kinematic);
}

void StoneObject::StartGame() {
  if (myRb) myRb->SetBodyType(RigidbodyType2D::Dynamic);
}

void StoneObject::DeadAction(DieReason) { gameObject().SetActive(false); }

void StoneObject::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  for (std::string_view tag : kUnharmed) {
    // The tag is read from the object hit itself, not from its parents or children.
    if (other.CompareTag(tag)) return;
  }
  // A speed exactly at the limit spares the other object. The speed is relative, so something
  // running fast into a resting big stone dies too.
  if (!isBigStone || collision.relativeVelocity().magnitude() <= LevelObjectTuning::STONE_KILL_SPEED) return;
  IDead* dead = other.GetComponentInChildren<IDead>();
  if (!dead) dead = other.GetComponentInParent<IDead>();
  if (dead) dead->DeadAction(DieReason::Stone);
}

void StoneObject::Reflect(FieldVisitor& v) {
  v.Field("myRb", myRb);
  v.Field("forceDamp", forceDamp);
  v.Field("isBigStone", isBigStone);
}

INK_REGISTER_COMPONENT(StoneObject)

}  // namespace ink
