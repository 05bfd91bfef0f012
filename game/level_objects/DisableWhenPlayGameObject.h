#pragma once

#include "game/level_objects/ObjectBase.h"

namespace ink {

// Something that is there only while the player draws (a guide, a temporary shelf): it
// deactivates its object when play starts.
class DisableWhenPlayGameObject final : public ObjectBase {
 public:
  DisableWhenPlayGameObject() = default;

  void Start() override {}
  void StartGame() override;
  void EndGame() override {}
};

}  // namespace ink
