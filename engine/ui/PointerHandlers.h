#pragma once

#include "engine/math/Vector2.h"

namespace ink::ui {

// What the event system tells a handler about the pointer; positions in target pixels.
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;  // since the last event of this press
};

// Components that react to the pointer implement these. The event system raycasts the pointer,
// then gives each event to the nearest object, from the one hit up through its parents, that has
// an active and enabled component handling it (every such component of that object gets it).
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// The release of a press, sent to the object that got the press.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release on the same object, without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A press that moved past the drag threshold. Once a drag begins, the object that got the press
// (unless it is the dragged one itself) gets no click: its up event comes at once.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // A press landed on it or on something below it, before any drag.
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace ink::ui
