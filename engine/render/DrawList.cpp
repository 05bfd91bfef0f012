#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace ink {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  rows_.clear();
  blocks_.clear();
  texture_ = nullptr;
}

void DrawList::AppendMesh(const DrawList& mesh, const Affine2D& m, Color tint) {
  SetTexture(nullptr);
  const uint32_t base = vertexCount();
  const bool tinted = !(tint == Color::white());
  auto scale = [](float f) { return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f)); };
  const uint32_t tr = scale(tint.r), tg = scale(tint.g), tb = scale(tint.b), ta = scale(tint.a);
  vertices_.resize(base + mesh.vertices_.size());
  Vertex* out = vertices_.data() + base;
  for (Vertex v : mesh.vertices_) {
    float x = v.x, y = v.y;
    v.x = m.a * x + m.c * y + m.tx;
    v.y = m.b * x + m.d * y + m.ty;
    if (tinted) {
      v.r = static_cast<uint8_t>((v.r * tr) >> 8);
      v.g = static_cast<uint8_t>((v.g * tg) >> 8);
      v.b = static_cast<uint8_t>((v.b * tb) >> 8);
      v.a = static_cast<uint8_t>((v.a * ta) >> 8);
    }
    *out++ = v;
  }
  const size_t count = mesh.indices_.size() / 3 * 3;
  if (count == 0) return;
  if (commands_.empty() || commands_.back().texture != texture_) OpenCommand();
  commands_.back().indexCount += static_cast<uint32_t>(count);
  const size_t first = indices_.size();
  indices_.resize(first + count);
  const Vertex* corner = vertices_.data();
  for (size_t i = 0; i < count; i += 3) {
    uint32_t a = base + mesh.indices_[i], b = base + mesh.indices_[i + 1], c = base + mesh.indices_[i + 2];
    indices_[first + i] = a;
    indices_[first + i + 1] = b;
    indices_[first + i + 2] = c;
    AddRows(corner[a].y, corner[b].y, corner[c].y);
  }
}

void DrawList::OpenCommand() { commands_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0}); }

void DrawList::SetTexture(const Image* texture) { texture_ = texture; }

}  // namespace ink
