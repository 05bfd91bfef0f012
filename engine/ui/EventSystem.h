#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace ink {
class GameObject;
}

namespace ink::ui {

class Graphic;

// Brings the pointer to the UI once per frame, after the Update calls (a global system, made by
// the first canvas): a press goes to the nearest down handler above the graphic hit, a release
// to the object that got the press, a click when the release lands on that same object with no
// drag taken over in between, and a press that moves past DRAG_THRESHOLD begins a drag on the
// nearest drag handler (a scroll view), which then takes the press from a button under it.
class EventSystem final : public SceneSystem {
 public:
  // The run's event system, made and registered with the scene manager on first use.
  static EventSystem& Get();

  // Whether the pointer is over a UI graphic that catches it now (drawing input ignores those
  // presses). Raycasts at once, so it holds during any Update.
  static bool IsPointerOverUIObject();
  // The raycast-target graphic under a screen point (target pixels), or null.
  static Graphic* RaycastAt(Vector2 screen);

  // The object that got the current press, or null.
  GameObject* pressedObject() const { return press_.get(); }
  // A drag of the current press has begun.
  bool isDragging() const { return dragging_; }

  void AfterUpdate() override;

 private:
  void Press(Vector2 at);
  void Move(Vector2 at);
  void Release(Vector2 at);

  Ref<GameObject> press_;
  Ref<GameObject> drag_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  PointerEventData data_;
};

}  // namespace ink::ui
