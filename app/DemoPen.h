#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class LineRenderer;

// The demo's pen: while the pointer is held it draws an ink stroke through the pointer's world
// positions (a point each time the pointer has moved more than minDistance); each press starts
// a new stroke. The strokes stay until the scene goes.
class DemoPen final : public Behaviour {
 public:
  float minDistance = 0.1f;  // world units between stroke points
  float width = 0.32f;       // world units

 protected:
  void Update() override;

 private:
  Ref<LineRenderer> stroke_;
};

}  // namespace ink
