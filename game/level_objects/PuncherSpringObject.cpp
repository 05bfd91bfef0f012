/*
 * Arms and disarms the head through its isActive flag and hands the coil its stretch time. The
 * head in turn reads force from here when it punches.
 */
#include "game/level_objects/PuncherSpringObject.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level_objects/PuncherObject.h"
#include "game/level_objects/PuncherSpring.h"

namespace ink {

void PuncherSpringObject::Start() {
  PuncherObject* head = puncher.get();
  if (!head) return;
  // The owner's durationPunch replaces the coil's own file value; StartSpring reads it when the
  // head is first touched.
  if (PuncherSpring* coil = head->spring.get()) coil->duration = durationPunch;
  head->isActive = true;
}

void PuncherSpringObject::StartGame() {
  if (PuncherObject* head = puncher.get()) head->isActive = true;
}

void PuncherSpringObject::EndGame() {
  if (PuncherObject* head = puncher.get()) head->isActive = false;
}

void PuncherSpringObject::Reflect(FieldVisitor& v) {
  v.Field("puncher", puncher);
  v.Field("force", force);
  v.Field("durationPunch", durationPunch);
}

INK_REGISTER_COMPONENT(PuncherSpringObject)

}  // namespace ink
