/*
 * Spawns a smoke puff from a prefab and schedules its removal.
 */
#include "game/session/EffectManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace ink {

void EffectManager::SpawnEffect(Vector3 pos, float scale) {
  GameObject* puff = khoiEffect.Instantiate(scene());
  if (!puff) return;
  Transform& t = puff->transform();
  t.SetPositionAndRotation({pos.x, pos.y, 0.0f}, 0.0f);
  // Multiplies the prefab's own scale, so 0.5 halves its authored size.
  t.SetLocalScale(t.localScale() * scale);
  scene().Destroy(*puff, kLifetime);
}

INK_REGISTER_COMPONENT(EffectManager)

}  // namespace ink
