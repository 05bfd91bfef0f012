#pragma once

#include "engine/math/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace ink {

// A shape's triangles kept from frame to frame. They are made through one map from the shape's
// own units to target pixels and drawn again through any map that differs from it by a move and
// a turn only: such a map keeps lengths in pixels, and every width, feather and tolerance of the
// tessellator is in pixels, so the triangles are the ones it would make there, up to rounding.
// A map that scales, shears or mirrors the shape otherwise does not fit, and they are made again.
// The owner keys what else the triangles depend on (points, widths, colours). Its tessellator
// keeps its scratch buffers, so making the triangles again each frame allocates nothing.
class KeptMesh {
 public:
  KeptMesh() = default;
  KeptMesh(const KeptMesh&) = delete;
  KeptMesh& operator=(const KeptMesh&) = delete;

  // Whether kept triangles can be drawn through `toScreen`.
  bool Fits(const Affine2D& toScreen) const;
  // Whether kept triangles were made through exactly `toScreen`.
  bool MadeThrough(const Affine2D& toScreen) const { return kept_ && toScreen == made_; }
  // Drops the kept triangles and returns the tessellator to make them again with, through
  // `toScreen`.
  Tessellator& Remake(const Affine2D& toScreen);
  // Appends the kept triangles where `toScreen` (a map they fit) puts them: unchanged, vertex for
  // vertex, when it is the map they were made through.
  void AppendTo(DrawList& out, const Affine2D& toScreen) const;
  // Whether two widths in pixels are the same up to the rounding of a turned map (whose scale,
  // from cosines and sines, wobbles in its last bits as it turns).
  static bool SameWidth(float kept, float now);
  // Forgets the kept triangles: nothing fits until the next Remake.
  void Drop() { kept_ = false; }

 private:
  DrawList list_;
  Tessellator tessellator_{list_};
  Affine2D made_;
  Affine2D fromMade_;  // target pixels back to the shape's units, through made_
  bool kept_ = false;
};

}  // namespace ink
