#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace ink {

class GameObject;
class LineRenderer;

// The sandbox's pen: while the pointer is held (off the UI) it draws an ink stroke; on release
// the stroke becomes a dynamic body on the Line layer, tagged "Line", with an outline collider,
// round end caps and the game's mass for its length, and onLineDrawn is told. A stroke shorter
// than minLength is a tap and is dropped.
class SandboxPen final : public Behaviour {
 public:
  SandboxPen() = default;

  float width = 0.3f;        // world units
  float minDistance = 0.1f;  // world units between stroke points
  float minLength = 0.25f;   // world units
  std::function<void()> onLineDrawn;

 protected:
  void Update() override;

 private:
  void Begin(Vector2 at);
  void Extend(Vector2 at);
  void Finish();

  Ref<LineRenderer> stroke_;
  std::vector<Vector2> points_;  // world units
};

}  // namespace ink
