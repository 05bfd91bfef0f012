#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptMesh.h"
#include "engine/render/SpriteLookup.h"

namespace ink {

struct Sprite;

// Draws a SpriteLibrary sprite at its object's transform, tinted, in sorting order. The sprite's
// pivot sits on the object's position; at scale 1 it is its native size in world units. A sprite
// that stands still keeps its placed triangles and copies them into the frame as they are.
class SpriteRenderer final : public Behaviour, public Drawable {
 public:
  SpriteRenderer() = default;

  // The sprite's name in the library; an unknown name draws nothing (with one warning).
  const std::string& sprite() const { return sprite_.name; }
  void SetSprite(std::string name);
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Mirror the sprite about its pivot, left-right or up-down.
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  SpriteLookup sprite_;
  Color color_ = Color::white();
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  // The last frame's map, and the triangles placed through it once the sprite stood still.
  Affine2D lastMap_;
  KeptMesh placed_;
  const Sprite* placedSprite_ = nullptr;
  int placedGeneration_ = -1;
  Color placedColor_;
};

}  // namespace ink
