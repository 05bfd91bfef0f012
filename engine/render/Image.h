#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace ink {

// A picture in memory: width x height pixels, 8-bit RGBA (straight alpha), rows from the top.
// Frames are captured into one, rendered text is kept in one, and any can be written as a PNG or
// a JPEG.
class Image {
 public:
  Image() = default;
  // A picture of the size filled with `fill`; sizes below 0 read as 0.
  Image(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Four bytes per pixel, R G B A, row after row.
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

  // The pixel at column x, row y (from the top); transparent black outside the picture.
  Color GetPixel(int x, int y) const;

  // Writes the picture as a PNG file, creating missing folders. False, with a message in
  // `error`, when the picture is empty or the file cannot be written.
  bool SavePng(const std::filesystem::path& file, std::string& error) const;
  // The same as a JPEG of `quality` (1 to 100), the alpha left out: pictures of soft skies and
  // gradients, such as the level previews, take half the bytes of a PNG.
  bool SaveJpeg(const std::filesystem::path& file, int quality, std::string& error) const;
  // Reads a PNG or JPEG file; empty, with a message in `error`, when it cannot.
  static Image Load(const std::filesystem::path& file, std::string& error);

  // A number unique to this picture's content, changed by every edit through MarkChanged, so
  // copies uploaded to a display can be refreshed.
  uint64_t generation() const { return generation_; }
  void MarkChanged();

 private:
  // Encodes through `encode` (an stb writer given a sink) and writes the file in one piece.
  template <class Encode>
  bool Save(const std::filesystem::path& file, std::string& error, Encode encode) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
  uint64_t generation_ = 0;
};

}  // namespace ink
