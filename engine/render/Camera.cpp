/*
 * Maps between world units and target pixels using the camera's position, its half height and the
 * screen size. Both point conversions go through one matrix, rebuilt on each call, so a move or
 * resize needs no update step.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

namespace ink {

INK_REGISTER_COMPONENT(Camera)

void Camera::SetOrthographicSize(float halfHeight) {
  // Written as a negation so NaN is refused as well; 0 would make pixelsPerUnit divide by zero.
  if (!(halfHeight > 0.0f)) {
    Log::Warning("camera '{}': orthographic size {} refused, it must be above 0", name(), halfHeight);
    return;
  }
  orthographicSize_ = halfHeight;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// A screen 1920 pixels high with a half height of 5 gives 1920 / 10 = 192.
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * orthographicSize_); }

Affine2D Camera::worldToScreenMatrix() const {
  float k = pixelsPerUnit();
  Vector2 centre = transform().position();
  // The -k turns y up into y down, and the offsets put the camera at mid-screen: with k = 192, a
  // 1080-wide screen and centre.x = 1, world x = 1 lands on 192 + 540 - 192 = 540.
  return {k, 0.0f, 0.0f, -k, 0.5f * static_cast<float>(Screen::width()) - k * centre.x,
          0.5f * static_cast<float>(Screen::height()) + k * centre.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return Vector3(worldToScreenMatrix().Inverse().Apply(Vector2(screen.x, screen.y)));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return Vector3(worldToScreenMatrix().Apply(Vector2(world.x, world.y)));
}

Camera* Camera::main() { return SceneManager::FindObjectOfType<Camera>(); }

void Camera::Reflect(FieldVisitor& v) {
  v.Field("orthographicSize", orthographicSize_);
  v.Field("backgroundColor", backgroundColor_);
}

}  // namespace ink
