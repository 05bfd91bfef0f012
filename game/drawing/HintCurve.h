#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptMesh.h"
#include "engine/render/Spline.h"

namespace ink {

// The hint's drawing: a smooth dashed curve through the points of the LineRenderer on its object
// (the level's data; that renderer no longer draws). Its spline, in the object's space, is what
// the tutorial hand follows, so it is there whether or not the hint shows.
class HintCurve final : public Behaviour, public Drawable {
 public:
  static constexpr int kStepsPerSegment = 16;  // flattened points per curved segment

  float width = 0.2f;   // world units
  float dash = 0.38f;   // world units of ink per dash
  float gap = 0.26f;    // world units between dashes
  Color color = Color::FromBytes(59, 111, 212, 190);
  int order = 19;

  // The curve through the data points, rebuilt when they change.
  const Spline& spline();
  // The dashes as lists of points in the object's space.
  std::vector<std::vector<Vector2>> Dashes();

  int sortingOrder() const override { return order; }
  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Vector3> builtFrom_;
  Spline spline_;
  std::vector<Vector2> screen_;
  unsigned meshVersion_ = ~0u;
  float meshWidth_ = 0.0f;
  KeptMesh mesh_;
};

}  // namespace ink
