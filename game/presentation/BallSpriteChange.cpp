/*
 * Picks one entry of a configured sprite list at start and gives it to the renderer.
 */
#include "game/presentation/BallSpriteChange.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace ink {

void BallSpriteChange::Reflect(FieldVisitor& v) {
  v.Field("mainSpr", mainSpr);
  v.Field("spriteChange", spriteChange);
}

void BallSpriteChange::Start() {
  if (!mainSpr) mainSpr = GetComponent<SpriteRenderer>();
  SpriteRenderer* renderer = mainSpr.get();
  // An empty list has to leave here, as no index into it would be valid.
  if (!renderer || spriteChange.empty()) return;
  renderer->SetSprite(spriteChange[static_cast<size_t>(Random::Range(0, static_cast<int>(spriteChange.size())))]);
}

INK_REGISTER_COMPONENT(BallSpriteChange)

}  // namespace ink
