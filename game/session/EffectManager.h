#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector3.h"

namespace ink {

// Places the one-shot smoke puff of deaths and explosions.
class EffectManager final : public Singleton<EffectManager> {
 public:
  static constexpr float kLifetime = 4.0f;  // seconds a puff lives

  Prefab khoiEffect;

  // A puff at (pos.x, pos.y, 0), scaled uniformly by `scale`, gone after kLifetime seconds.
  void SpawnEffect(Vector3 pos, float scale);

  void Reflect(FieldVisitor& v) override { v.Field("khoiEffect", khoiEffect); }
};

}  // namespace ink
