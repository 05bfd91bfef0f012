#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Color.h"

namespace ink {

class DrawList;
class Image;
struct Vertex;

// Draws triangles into a 32-bit ARGB pixel buffer in software, with sub-pixel vertex positions,
// interpolated vertex colours, bilinear texture sampling and straight-alpha blending. Pixels
// whose centre lies inside a triangle are covered, and an edge shared by two triangles covers
// each pixel once, so the feathered edges of the tessellator blend without seams.
class Rasterizer {
 public:
  // The buffer is borrowed: `pitch` is the row length in pixels; the buffer must outlive use.
  Rasterizer(uint32_t* pixels, int width, int height, int pitch)
      : pixels_(pixels), width_(width), height_(height), pitch_(pitch) {}

  void Clear(Color color);
  // Draws the whole list, first clearing the frame to `background` when one is given. Large
  // frames are split into bands of rows that the worker threads share out, each band cleared
  // and drawn by one thread, with the same result as one thread.
  void Draw(const DrawList& list, std::optional<Color> background = std::nullopt);
  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture);

 private:
  // Only the rows in [top, bottom).
  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture, int top, int bottom);
  void ClearRows(uint32_t color, int top, int bottom);

  uint32_t* pixels_;
  int width_;
  int height_;
  int pitch_;
};

}  // namespace ink
