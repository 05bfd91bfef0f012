#include "engine/render/DrawList.h"

namespace ink {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  rows_.clear();
  texture_ = nullptr;
}

void DrawList::OpenCommand() { commands_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0}); }

void DrawList::SetTexture(const Image* texture) { texture_ = texture; }

}  // namespace ink
