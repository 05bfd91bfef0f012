/*
 * Keeps one pool per kind of object and ties each to its template, with this component's transform
 * as the parent both for new objects and for returned ones. Spawning passes on what the pool
 * gives, so a reused object arrives hidden and a null from a failed template reaches the caller.
 */
#include "game/session/PoolingSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/drawing/LineDraw.h"

namespace ink {

void PoolingSystem::Reflect(FieldVisitor& v) {
  v.Field("beePrefab", beePrefab);
  v.Field("linePrefab", linePrefab);
  v.Field("circleGAPPrefab", circleGAPPrefab);
}

GameObject* PoolingSystem::SpawnBee() {
  const Vector3 offScreen{1000.0f, 1000.0f, 0.0f};
  return bees_.Take(beePrefab, transform(), &offScreen);
}

GameObject* PoolingSystem::SpawnLine() { return lines_.Take(linePrefab, transform(), nullptr); }

GameObject* PoolingSystem::SpawnCircleGAP() { return circles_.Take(circleGAPPrefab, transform(), nullptr); }

void PoolingSystem::RePoolCircles() { circles_.ReturnAll(transform(), Vector3::zero()); }

void PoolingSystem::RePool() {
  const Vector3 rest{100.0f, 100.0f, 0.0f};
  circles_.ReturnAll(transform(), rest);
  // The reset runs before the stroke is hidden; an object without a LineDraw is returned all the
  // same.
  lines_.ReturnAll(transform(), rest, [](GameObject& line) {
    if (auto* stroke = line.GetComponent<LineDraw>()) stroke->Init();
  });
  bees_.ReturnAll(transform(), rest);
}

const ObjectPool& PoolingSystem::pool(TypePool type) const {
  switch (type) {
    case TypePool::BEE: return bees_;
    case TypePool::LINE: return lines_;
    case TypePool::CIRCLE: return circles_;
  }
  // Reached only by a value outside the enum, such as a bad cast.
  return bees_;
}

INK_REGISTER_COMPONENT(PoolingSystem)

}  // namespace ink
