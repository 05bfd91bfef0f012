#include "engine/platform/Input.h"

namespace ink {

namespace {
struct PointerState {
  Vector2 position;
  bool held = false;
  bool down = false;
  bool up = false;
};
PointerState pointer;
}  // namespace

Vector3 Input::mousePosition() { return Vector3(pointer.position); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && pointer.down; }
bool Input::GetMouseButton(int button) { return button == 0 && pointer.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && pointer.up; }
int Input::touchCount() { return pointer.held ? 1 : 0; }

void Input::BeginFrame() {
  pointer.down = false;
  pointer.up = false;
}

void Input::MovePointer(Vector2 screen) { pointer.position = screen; }

void Input::PressPointer(Vector2 screen) {
  pointer.position = screen;
  if (pointer.held) return;
  pointer.held = true;
  pointer.down = true;
}

void Input::ReleasePointer(Vector2 screen) {
  pointer.position = screen;
  if (!pointer.held) return;
  pointer.held = false;
  pointer.up = true;
}

void Input::Reset() { pointer = PointerState{}; }

}  // namespace ink
