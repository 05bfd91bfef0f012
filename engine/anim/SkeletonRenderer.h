#pragma once

#include "engine/anim/SkeletonDrawer.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace ink {

// Draws the SkeletonAnimation on its object in the world, at the object's transform: one
// skeleton unit is one world unit at scale 1. Draws the pose of the frame's LateUpdate. An object
// without a SkeletonAnimation (or one without data) draws nothing, with one warning.
class SkeletonRenderer final : public Behaviour, public Drawable {
 public:
  SkeletonRenderer() = default;

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Multiplies every colour of the skeleton (fades, flashes).
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Mirrors the skeleton left-right about its root.
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  SkeletonDrawer drawer_;
  Color color_ = Color::white();
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool warned_ = false;
};

}  // namespace ink
