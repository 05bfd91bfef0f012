#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"

namespace ink {

class Image;

// One corner of a triangle in target pixels (origin top left, y down), with a straight-alpha
// colour and, for textured triangles, a texture coordinate in [0, 1]. Laid out like SDL_Vertex,
// so a list is handed to SDL without copying.
struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0.0f;
  float v = 0.0f;
};

// A run of triangles drawn with one texture (or none).
struct DrawCommand {
  const Image* texture = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// The triangles of one frame, in drawing order. Cleared and refilled every frame; its buffers
// keep their capacity, so a steady frame allocates nothing.
class DrawList {
 public:
  void Clear();

  uint32_t vertexCount() const { return static_cast<uint32_t>(vertices_.size()); }
  // Adds a vertex and returns its index.
  uint32_t AddVertex(const Vertex& v) {
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (commands_.empty() || commands_.back().texture != texture_) OpenCommand();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    commands_.back().indexCount += 3;
    AddRows(vertices_[a].y, vertices_[b].y, vertices_[c].y);
  }
  // Two triangles a-b-c and a-c-d.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  // Triangles added from now on sample `texture` (null: plain colour). The image must outlive
  // the draw list's next Clear.
  void SetTexture(const Image* texture);

  // Appends every triangle of `mesh` (untextured), its corners mapped through the rotation and
  // translation `m` and its colours multiplied by `tint`: how a shape tessellated once is drawn
  // again elsewhere, turned, at the same size.
  void AppendMesh(const DrawList& mesh, const Affine2D& m, Color tint);

  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // The rows each triangle spans, first to last (clamped to 0..32767), one entry per triangle in
  // index order, so a band of the frame finds its triangles without reading their corners.
  struct Rows {
    int16_t first, last;
  };
  const std::vector<Rows>& triangleRows() const { return rows_; }
  // The rows spanned by each run of BLOCK_TRIANGLES triangles in index order: consecutive
  // triangles mostly belong to one shape, so a band of the frame skips whole runs at once.
  static constexpr size_t BLOCK_TRIANGLES = 64;
  const std::vector<Rows>& blockRows() const { return blocks_; }

 private:
  // NaN and rows above the frame read as row 0, rows past 32767 (and infinity) as 32767.
  static int16_t RowOf(float y) {
    if (!(y >= 0.0f)) return 0;
    return y < 32767.0f ? static_cast<int16_t>(y) : int16_t{32767};
  }
  void OpenCommand();
  // The blocks of the triangles from `firstTriangle` on, whose rows are recorded.
  void AddBlocks(size_t firstTriangle);
  // Records the rows of the triangle just added, whose corners lie at heights y0, y1 and y2.
  void AddRows(float y0, float y1, float y2) {
    Rows r{RowOf(std::min(y0, std::min(y1, y2))), RowOf(std::max(y0, std::max(y1, y2)))};
    AddToBlock(rows_.size(), r);
    rows_.push_back(r);
  }
  // Widens the block of triangle `t` (opening it at its first triangle) by the rows `r`.
  void AddToBlock(size_t t, Rows r) {
    if (t % BLOCK_TRIANGLES == 0) {
      blocks_.push_back(r);
    } else {
      blocks_.back().first = std::min(blocks_.back().first, r.first);
      blocks_.back().last = std::max(blocks_.back().last, r.last);
    }
  }

  std::vector<Vertex> vertices_;
  std::vector<Rows> rows_;
  std::vector<Rows> blocks_;
  std::vector<int16_t> vertexRows_;  // AppendMesh: each appended corner's row
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  const Image* texture_ = nullptr;
};

}  // namespace ink
