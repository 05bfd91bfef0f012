#pragma once

#include "engine/anim/SkeletonDrawer.h"
#include "engine/ui/Graphic.h"

namespace ink {

// Draws the SkeletonAnimation on its object as part of a screen, in canvas order, like an image:
// the skeleton's root sits on the element's pivot and one skeleton unit is `unitSize` canvas
// pixels. Screens usually let their skeletons run on real time (SkeletonAnimation::unscaledTime)
// so they move while the game is paused.
class SkeletonGraphic final : public ui::Graphic {
 public:
  float unitSize() const { return unitSize_; }
  SkeletonGraphic& SetUnitSize(float canvasPixels);
  bool flipX() const { return flipX_; }
  SkeletonGraphic& SetFlipX(bool flip);

  void DrawGraphic(ui::GraphicContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  float unitSize_ = 100.0f;
  bool flipX_ = false;
  bool warned_ = false;
  SkeletonDrawer drawer_;
};

}  // namespace ink
