#pragma once

#include "engine/core/Singleton.h"
#include "game/session/ObjectPool.h"

namespace ink {

enum class TypePool { BEE = 0, LINE = 1, CIRCLE = 2 };

// The pools of what a level uses many times: bees, drawn strokes and the circles that cap a
// stroke's ends. Everything is handed back at once when a level is loaded or cleared.
class PoolingSystem final : public Singleton<PoolingSystem> {
 public:
  Prefab beePrefab;
  Prefab linePrefab;
  Prefab circleGAPPrefab;

  // A new bee is made at (1000, 1000) under the pool; the caller places and shows it.
  GameObject* SpawnBee();
  // A new stroke keeps the template's placement.
  GameObject* SpawnLine();
  GameObject* SpawnCircleGAP();
  // Circles back under the pool at the origin, hidden; strokes and bees untouched.
  void RePoolCircles();
  // Everything back under the pool at (100, 100), hidden; strokes are reset first.
  void RePool();

  const ObjectPool& pool(TypePool type) const;

  void Reflect(FieldVisitor& v) override;

 private:
  ObjectPool bees_;
  ObjectPool lines_;
  ObjectPool circles_;
};

}  // namespace ink
