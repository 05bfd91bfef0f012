#include "engine/render/KeptMesh.h"

#include <cmath>

namespace ink {

namespace {
// How far from a pure turn the change of map may be, relative: a scale off by this much moves a
// corner 200 pixels from the shape's origin by 0.002 pixels.
constexpr float RIGID_TOLERANCE = 1e-5f;
}  // namespace

bool KeptMesh::Fits(const Affine2D& toScreen) const {
  if (!kept_) return false;
  if (toScreen == made_) return true;
  const Affine2D change = toScreen * fromMade_;
  return std::fabs(change.a - change.d) <= RIGID_TOLERANCE && std::fabs(change.b + change.c) <= RIGID_TOLERANCE &&
         std::fabs(change.a * change.a + change.b * change.b - 1.0f) <= RIGID_TOLERANCE;
}

bool KeptMesh::SameWidth(float kept, float now) {
  return std::fabs(kept - now) <= RIGID_TOLERANCE * std::fabs(kept);
}

Tessellator& KeptMesh::Remake(const Affine2D& toScreen) {
  list_.Clear();
  made_ = toScreen;
  fromMade_ = toScreen.Inverse();
  // A map that flattens the shape has no inverse to move its triangles by.
  kept_ = std::fabs(toScreen.Determinant()) >= 1e-12f;
  return tessellator_;
}

void KeptMesh::AppendTo(DrawList& out, const Affine2D& toScreen) const {
  out.AppendMesh(list_, toScreen == made_ ? Affine2D::Identity() : toScreen * fromMade_, Color::white());
}

}  // namespace ink
