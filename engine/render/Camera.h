#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSettings.h"

namespace ink {

// The orthographic camera that shows a scene's world: centred on its object's position, y up,
// showing orthographicSize world units above and below its centre and as much to the sides as
// the screen's shape allows. Screen points are target pixels from the top left (see Screen).
class Camera final : public Behaviour {
 public:
  Camera() = default;

  // Half the visible height, in world units. Values that are not above 0 are refused with a warning.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight);
  // The colour the world is cleared to before it is drawn.
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Screen width over height.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Target pixels per world unit.
  float pixelsPerUnit() const;

  // A screen point (pixels, depth ignored) to the world (depth 0), and back (depth 0).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The map from world units to target pixels that drawing uses.
  Affine2D worldToScreenMatrix() const;

  // The first active camera of the loaded scenes, or null.
  static Camera* main();

  void Reflect(FieldVisitor& v) override;

 private:
  float orthographicSize_ = render::DEFAULT_HALF_HEIGHT;
  Color backgroundColor_ = render::PAPER;
};

}  // namespace ink
