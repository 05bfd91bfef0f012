#include "engine/render/Sprite.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace ink {

namespace {
// Sizes drawn per sprite whose triangles are kept.
constexpr size_t KEPT_SIZES = 4;

// The map without its rotation, snapped to a grid of at most 1/2048 of its scale. A
// size's triangles then depend on that size alone, never on the sizes drawn before it, so a frame
// looks the same whichever frames were drawn before (a headless screenshot shows what the window
// shows).
Affine2D OnGrid(const Affine2D& rest) {
  float scale = std::fabs(rest.a) + std::fabs(rest.d);
  if (!(scale > 0.0f) || !std::isfinite(scale)) return rest;
  float step = std::ldexp(1.0f, std::ilogb(scale) - 11);
  auto snap = [step](float v) { return std::round(v / step) * step; };
  return {snap(rest.a), snap(rest.b), snap(rest.c), snap(rest.d), 0.0f, 0.0f};
}
}  // namespace

struct Sprite::Mesh {
  float a, b, c, d;  // the map without its rotation and translation
  DrawList list;
};

Sprite::KeptMeshes::KeptMeshes() = default;
Sprite::KeptMeshes::KeptMeshes(const KeptMeshes&) {}
Sprite::KeptMeshes& Sprite::KeptMeshes::operator=(const KeptMeshes&) {
  list.clear();
  return *this;
}
Sprite::KeptMeshes::KeptMeshes(KeptMeshes&&) noexcept = default;
Sprite::KeptMeshes& Sprite::KeptMeshes::operator=(KeptMeshes&&) noexcept = default;
Sprite::KeptMeshes::~KeptMeshes() = default;

void Sprite::Draw(Tessellator& tessellator, const Affine2D& toScreen, Color tint) const {
  // Split the map into a rotation (and translation) and what is left: scale, mirror, shear.
  float angle = std::atan2(toScreen.b, toScreen.a);
  float cs = std::cos(angle), sn = std::sin(angle);
  Affine2D rotation{cs, sn, -sn, cs, toScreen.tx, toScreen.ty};
  Affine2D rest = OnGrid({cs * toScreen.a + sn * toScreen.b, -sn * toScreen.a + cs * toScreen.b,
                           cs * toScreen.c + sn * toScreen.d, -sn * toScreen.c + cs * toScreen.d, 0.0f, 0.0f});
  auto same = [&](const Mesh& m) { return m.a == rest.a && m.b == rest.b && m.c == rest.c && m.d == rest.d; };
  const Mesh* mesh = nullptr;
  for (size_t i = 0; i < meshes_.list.size() && !mesh; ++i) {
    if (same(*meshes_.list[i])) mesh = meshes_.list[i].get();
  }
  if (!mesh) {
    // The oldest size gives up its buffers, so particles of ever-changing sizes allocate nothing.
    std::unique_ptr<Mesh> made;
    if (meshes_.list.size() >= KEPT_SIZES) {
      made = std::move(meshes_.list.front());
      meshes_.list.erase(meshes_.list.begin());
      made->list.Clear();
    } else {
      made = std::make_unique<Mesh>();
    }
    made->a = rest.a, made->b = rest.b, made->c = rest.c, made->d = rest.d;
    // One tessellator, with its scratch buffers, makes every sprite's triangles.
    thread_local DrawList scratch;
    thread_local Tessellator local(scratch);
    scratch.Clear();
    Tessellate(local, rest, Color::white());
    std::swap(made->list, scratch);
    mesh = made.get();
    meshes_.list.push_back(std::move(made));
  }
  tessellator.drawList().AppendMesh(mesh->list, rotation, tint);
}

void Sprite::Tessellate(Tessellator& tessellator, const Affine2D& toScreen, Color tint) const {
  Affine2D m = toScreen * Affine2D{1, 0, 0, 1, -pivot.x * size.x, -pivot.y * size.y};
  float widthScale = std::sqrt(std::fabs(m.Determinant()));
  thread_local std::vector<Vector2> mapped;
  for (const SpriteShape& s : shapes) {
    Color fill = s.fill * tint, stroke = s.stroke * tint;
    float width = s.strokeWidth * widthScale;
    switch (s.kind) {
      case SpriteShape::Kind::Polygon:
      case SpriteShape::Kind::Line:
        mapped.clear();
        for (Vector2 p : s.points) mapped.push_back(m.Apply(p));
        if (s.kind == SpriteShape::Kind::Polygon && fill.a > 0.0f) tessellator.FillPath(mapped, fill, s.triangles, !Tessellator::Covers(stroke, width));
        if (width > 0.0f) tessellator.StrokePath(mapped, width, stroke, s.kind == SpriteShape::Kind::Polygon);
        break;
      case SpriteShape::Kind::Circle:
      case SpriteShape::Kind::Ellipse:
        tessellator.DrawEllipse(m, s.centre, s.radii, fill, stroke, width);
        break;
      case SpriteShape::Kind::Rect:
        tessellator.DrawRoundedRect(m, s.rect, s.cornerRadius, fill, stroke, width);
        break;
    }
  }
}

}  // namespace ink
