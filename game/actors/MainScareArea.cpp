/*
 * Passes a trigger contact on to the linked character: a collider with the bee tag leads to Scare,
 * any other tag is ignored, and a null character reference makes the contact do nothing.
 */
#include "game/actors/MainScareArea.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/MainCharacter.h"
#include "game/actors/MainDeathArea.h"

namespace ink {

void MainScareArea::Reflect(FieldVisitor& v) { v.Field("mainCharacter", mainCharacter); }

void MainScareArea::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(MainDeathArea::BeeTag)) return;
  if (MainCharacter* character = mainCharacter.get()) character->Scare();
}

INK_REGISTER_COMPONENT(MainScareArea)

}  // namespace ink
