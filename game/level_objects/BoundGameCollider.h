#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ink {

// The walls around the play area, placed from the main camera LevelObjectTuning::BOUNDS_DELAY
// seconds after the first frame (once the camera fits the screen): up and down just beyond the
// top and bottom edges of the view (BOUNDS_MARGIN), left and right on its side edges. The camera
// is taken to be centred on the world's origin, as the game's is.
class BoundGameCollider final : public Behaviour {
 public:
  BoundGameCollider() = default;

  // The four walls, objects with colliders.
  Ref<Transform> up, down, left, right;

  // File fields: up, down, left, right.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Routine PlaceWalls();
};

}  // namespace ink
