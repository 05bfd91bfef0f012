#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptMesh.h"
#include "game/level_objects/BackdropLayer.h"

namespace ink {

class Tessellator;

// The scenery behind a level, painted from its layers as flat vector shapes over an opaque sky
// gradient, so it is sharp at any size: calm colours without ink, far behind everything the
// player must read. It fills whatever the camera shows and is tessellated once per view.
class LevelBackdrop final : public Behaviour, public Drawable {
 public:
  static constexpr int kOrder = -1000;   // behind every drawable of a level
  static constexpr int kMaxSkyBands = 256;  // flat colour bands from the top to the horizon

  Color skyTop = Color::FromBytes(160, 206, 236);
  Color skyHorizon = Color::FromBytes(250, 240, 214);
  float horizon = -4.0f;  // world y where the sky reaches its horizon colour
  std::vector<BackdropLayer> layers;

  int sortingOrder() const override { return kOrder; }
  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  void Build(Tessellator& t, const Affine2D& m, const Rect& view);
  void DrawSky(Tessellator& t, const Affine2D& m, const Rect& view);
  void DrawLayer(Tessellator& t, const Affine2D& m, const Rect& view, const BackdropLayer& layer, uint32_t seed);

  KeptMesh mesh_;
  Rect builtView_{};
  std::vector<Vector2> points_;
};

}  // namespace ink
