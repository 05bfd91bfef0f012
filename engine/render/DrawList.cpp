#include "engine/render/DrawList.h"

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
  uint32_t base = vertexCount();
  bool tinted = !(tint == Color::white());
  uint32_t tr = static_cast<uint32_t>(std::lround(std::clamp(tint.r, 0.0f, 1.0f) * 256.0f));
  uint32_t tg = static_cast<uint32_t>(std::lround(std::clamp(tint.g, 0.0f, 1.0f) * 256.0f));
  uint32_t tb = static_cast<uint32_t>(std::lround(std::clamp(tint.b, 0.0f, 1.0f) * 256.0f));
  uint32_t ta = static_cast<uint32_t>(std::lround(std::clamp(tint.a, 0.0f, 1.0f) * 256.0f));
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
    vertices_.push_back(v);
  }
  const auto& idx = mesh.indices_;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) AddTriangle(base + idx[i], base + idx[i + 1], base + idx[i + 2]);
}

void DrawList::OpenCommand() { commands_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0}); }

void DrawList::SetTexture(const Image* texture) { texture_ = texture; }

}  // namespace ink
