#include "engine/render/DrawList.h"

namespace ink {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  texture_ = nullptr;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (commands_.empty() || commands_.back().texture != texture_) {
    commands_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0});
  }
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  commands_.back().indexCount += 3;
}

void DrawList::SetTexture(const Image* texture) { texture_ = texture; }

}  // namespace ink
