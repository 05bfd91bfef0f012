#pragma once

#include "engine/core/Ref.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class AreaEffector2D;
class ParticleSystem;

// A fan: once play starts its air stream (an area effector on a trigger in front of it) pushes
// every body inside, and the air is seen to blow. It blows on after play ends; the level is
// cleared soon after.
class FanObject final : public ObjectBase {
 public:
  FanObject() = default;

  Ref<AreaEffector2D> effector2D;
  // Optional: the streaks of air, blowing while the stream pushes.
  Ref<ParticleSystem> airStream;

  void Start() override;
  void StartGame() override;
  void EndGame() override {}

  // File fields: effector2D, airStream.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
