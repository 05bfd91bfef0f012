/*
 * Keeps the fan's push and its visible air in step: both are off from Start until StartGame turns
 * them on. Either reference may be unset, and the other part still works.
 */
#include "game/level_objects/FanObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/render/ParticleSystem.h"

namespace ink {

void FanObject::Start() {
  if (AreaEffector2D* stream = effector2D.get()) stream->SetEnabled(false);
  if (ParticleSystem* air = airStream.get()) air->Stop();
}

void FanObject::StartGame() {
  if (AreaEffector2D* stream = effector2D.get()) stream->SetEnabled(true);
  if (ParticleSystem* air = airStream.get()) air->Play();
}

void FanObject::Reflect(FieldVisitor& v) {
  v.Field("effector2D", effector2D);
  v.Field("airStream", airStream);
}

INK_REGISTER_COMPONENT(FanObject)

}  // namespace ink
