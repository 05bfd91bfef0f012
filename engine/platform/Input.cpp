/*
 * Keeps one pointer state that the event side writes and the game reads. Presses and releases
 * raise flags that last until BeginFrame clears them, so BeginFrame has to run before a frame's
 * new events are fed in. The filter acts at two points: it can claim a press on arrival, or mask
 * the buttons when they are read.
 */
#include "engine/platform/Input.h"

namespace ink {

namespace {
struct PointerState {
  Vector2 position;
  bool held = false;
  bool down = false;
  bool up = false;
  bool taken = false;  // the press being held went to the filter, not to the game
};
PointerState pointer;
Input::PointerFilter filter;

// Whether the game may see the buttons now.
bool Seen() { return !filter.blocks || !filter.blocks(); }
}  // namespace

Vector3 Input::mousePosition() { return Vector3(pointer.position); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && pointer.down && Seen(); }
bool Input::GetMouseButton(int button) { return button == 0 && pointer.held && Seen(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && pointer.up && Seen(); }
int Input::touchCount() { return pointer.held && Seen() ? 1 : 0; }

void Input::SetPointerFilter(PointerFilter next) { filter = std::move(next); }

void Input::BeginFrame() {
  pointer.down = false;
  pointer.up = false;
}

void Input::MovePointer(Vector2 screen) { pointer.position = screen; }

void Input::PressPointer(Vector2 screen) {
  pointer.position = screen;
  // A second press during a held or taken one just moves the pointer: the filter is not asked
  // again and `down` is not raised twice.
  if (pointer.held || pointer.taken) return;
  if (filter.takesPress && filter.takesPress(screen)) {
    pointer.taken = true;
    return;
  }
  pointer.held = true;
  pointer.down = true;
}

void Input::ReleasePointer(Vector2 screen) {
  pointer.position = screen;
  if (pointer.taken) {
    pointer.taken = false;
    return;
  }
  // A release with no press behind it raises no `up`.
  if (!pointer.held) return;
  pointer.held = false;
  pointer.up = true;
}

void Input::Reset() {
  pointer = PointerState{};
  filter = PointerFilter{};
}

}  // namespace ink
