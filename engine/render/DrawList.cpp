/*
 * Appends ready-made meshes to the frame's triangles and keeps their row spans in step, one per
 * triangle and one per block of triangles. Commands cut the index list into runs of one texture.
 * AppendMesh copies and adjusts the vertices, then rebases the indices, then records rows and
 * blocks; each stage relies on the one before.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
  // Stays in force after the call: triangles added next are untextured until the caller sets a
  // texture again.
  SetTexture(nullptr);
  // Taken before the copy, as the offset for the mesh's indices: with 100 vertices already here,
  // its index 2 becomes 102.
  const uint32_t base = vertexCount();
  const bool tinted = !(tint == Color::white());
  const bool moved = !(m == Affine2D::Identity());
  // Factors are in 256ths so that 1.0 changes nothing: 255 * 256 >> 8 is 255, while 0.5 gives 255
  // * 128 >> 8 = 127.
  auto scale = [](float f) { return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f)); };
  const uint32_t tr = scale(tint.r), tg = scale(tint.g), tb = scale(tint.b), ta = scale(tint.a);
  const size_t vertexCount = mesh.vertices_.size();
  // Copied whole (cheaper than filling new elements first), then moved and tinted in place.
  // Unmoved, the mesh's rows are the ones its triangles span here; moved, each corner's row is
  // found once, not once for every triangle it belongs to.
  vertices_.insert(vertices_.end(), mesh.vertices_.begin(), mesh.vertices_.end());
  // Fetched only after the insert, which may move the buffer.
  Vertex* out = vertices_.data() + base;
  if (moved) vertexRows_.resize(vertexCount);
  int16_t* corners = vertexRows_.data();
  const Affine2D map = m;  // locals: the colour bytes stored could alias anything else
  // One loop for each case, so none tests per corner what holds for the whole mesh.
  auto adjust = [&, map, corners, out](auto move, auto tintIt) {
    for (size_t i = 0; i < vertexCount; ++i) {
      Vertex v = out[i];
      if constexpr (decltype(move)::value) {
        float x = v.x, y = v.y;
        v.x = map.a * x + map.c * y + map.tx;
        v.y = map.b * x + map.d * y + map.ty;
        corners[i] = RowOf(v.y);
      }
      if constexpr (decltype(tintIt)::value) {
        v.r = static_cast<uint8_t>((v.r * tr) >> 8);
        v.g = static_cast<uint8_t>((v.g * tg) >> 8);
        v.b = static_cast<uint8_t>((v.b * tb) >> 8);
        v.a = static_cast<uint8_t>((v.a * ta) >> 8);
      }
      out[i] = v;
    }
  };
  using Yes = std::true_type;
  using No = std::false_type;
  if (moved) {
    if (tinted) adjust(Yes{}, Yes{});
    else adjust(Yes{}, No{});
  } else if (tinted) {
    adjust(No{}, Yes{});
  }
  // Drops indices that make no whole triangle: 8 become 6.
  const size_t count = mesh.indices_.size() / 3 * 3;
  if (count == 0) return;
  if (commands_.empty() || commands_.back().texture != texture_) OpenCommand();
  commands_.back().indexCount += static_cast<uint32_t>(count);
  const size_t first = indices_.size();
  indices_.resize(first + count);
  const size_t firstTriangle = rows_.size();
  // Final for an unmoved mesh; for a moved one these entries only make room and are overwritten
  // below.
  rows_.insert(rows_.end(), mesh.rows_.begin(), mesh.rows_.begin() + static_cast<std::ptrdiff_t>(count / 3));
  const uint32_t* from = mesh.indices_.data();
  uint32_t* to = indices_.data() + first;
  for (size_t i = 0; i < count; ++i) to[i] = base + from[i];
  if (moved) {
    Rows* rows = rows_.data() + firstTriangle;
    for (size_t i = 0; i < count; i += 3) {
      const int16_t ra = corners[from[i]], rb = corners[from[i + 1]], rc = corners[from[i + 2]];
      *rows++ = {std::min(ra, std::min(rb, rc)), std::max(ra, std::max(rb, rc))};
    }
  }
  AddBlocks(firstTriangle);
}

void DrawList::AddBlocks(size_t firstTriangle) {
  const size_t end = rows_.size();
  size_t t = firstTriangle;
  // Tops up the block left open before whole ones are built: with 70 triangles present, 70 to 127
  // widen the second block and 128 opens the third.
  for (; t < end && t % BLOCK_TRIANGLES != 0; ++t) AddToBlock(t, rows_[t]);
  for (; t < end; t += BLOCK_TRIANGLES) {
    const size_t last = std::min(t + BLOCK_TRIANGLES, end);
    int16_t lo = rows_[t].first, hi = rows_[t].last;
    for (size_t i = t + 1; i < last; ++i) {
      lo = std::min(lo, rows_[i].first);
      hi = std::max(hi, rows_[i].last);
    }
    blocks_.push_back({lo, hi});
  }
}

// Must run before the run's indices are added, since the current end of the list becomes its first
// index.
void DrawList::OpenCommand() { commands_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0}); }

// Opens no command by itself, so a texture set without triangles leaves no empty run.
void DrawList::SetTexture(const Image* texture) { texture_ = texture; }

}  // namespace ink
