#pragma once

#include <memory>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"
#include "engine/ui/TriangleClipper.h"

namespace ink::ui {

class Canvas;
class RectTransform;

// Walks one canvas's branch in hierarchy order and draws its graphics: layout refreshed from
// parent to child, canvas-group alphas multiplied down, pressed buttons' scale applied to their
// branch, and everything under a RectMask drawn aside and cut to the mask's rectangle. Graphics
// that lie wholly outside the current mask are skipped. Keeps its buffers between frames.
class CanvasDrawer {
 public:
  void Draw(Tessellator& target, const Canvas& canvas);

 private:
  struct Layer {
    DrawList list;
    Tessellator tessellator{list};
  };
  struct Frame {
    Tessellator* target;
    Rect clip;  // target pixels, y down; infinite when unmasked
    bool clipped;
  };

  void Walk(const RectTransform& node, const RectTransform* parent, float alpha, const Affine2D& adjust,
            Frame frame, int depth);
  Tessellator& LayerAt(int depth);

  Affine2D worldToScreen_;
  float canvasScale_ = 1.0f;
  std::vector<std::unique_ptr<Layer>> layers_;
  TriangleClipper clipper_;
};

}  // namespace ink::ui
