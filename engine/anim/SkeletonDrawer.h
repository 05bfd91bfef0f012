#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/KeptMesh.h"

namespace ink {

class Tessellator;

// Draws a posed skeleton through a tessellator: every visible slot, in draw order, as vector
// shapes. Shared by the world renderer and screen renderers, which differ only in the map they
// pass. Each slot keeps the triangles of its shape while the shape, its colours and its size on
// screen stay the same, so a pose that only moves and turns bones tessellates nothing again.
// Keeps scratch buffers, so a steady frame allocates nothing; one per renderer, main thread.
class SkeletonDrawer {
 public:
  // Draws `skeleton` as posed by its last UpdateWorldTransform. `toScreen` maps skeleton units
  // (the root's space) to target pixels and may mirror; every colour is multiplied by `tint`.
  // Line and outline widths follow the map's scale but not the bones' own scale, so ink keeps its
  // width while a bone stretches or squashes.
  void Draw(const Skeleton& skeleton, const Affine2D& toScreen, Color tint, Tessellator& tessellator);

 private:
  void DrawItem(const Skeleton::DrawItem& item, const Affine2D& toScreen, float penScale, Color tint,
                Tessellator& tessellator);

  // A slot's kept triangles and what they were made from.
  struct SlotMesh {
    const Attachment* attachment = nullptr;
    Color fill, stroke;
    float width = 0.0f;
    KeptMesh mesh;
  };
  // Tessellates the item's line, polygon, circle or ellipse through `m`.
  void Tessellate(const Attachment& a, const Affine2D& m, Color fill, Color stroke, float width,
                  Tessellator& tessellator);

  std::vector<Skeleton::DrawItem> items_;
  std::vector<std::unique_ptr<SlotMesh>> slots_;  // by slot index
  // The data the kept meshes' attachments belong to, held so none of them is freed while kept.
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Vector2> points_;
};

}  // namespace ink
