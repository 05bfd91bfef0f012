/*
 * Holds a picture as packed RGBA bytes and reads and writes it through stb, whose functions are
 * compiled as private to this source. Both savers share Save, which refuses empty pictures,
 * encodes to memory and writes the result; they differ only in the encoder they pass. A newly
 * filled picture and each marked change take a fresh generation number.
 */
#include "engine/render/Image.h"

#include <atomic>

#include "engine/core/FileWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace ink {

namespace {

// Atomic, so pictures made on different threads get different numbers; the first is 1.
uint64_t NextGeneration() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), generation_(NextGeneration()) {
  // Widened to size_t before multiplying, so large sides do not overflow int.
  bytes_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  const uint8_t px[4] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b), Color::ToByte(fill.a)};
  for (size_t i = 0; i < bytes_.size(); i += 4) {
    for (int k = 0; k < 4; ++k) bytes_[i + k] = px[k];
  }
}

Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::MarkChanged() { generation_ = NextGeneration(); }

// The encoder gets a sink and the pointer to pass back to it, and returns false when encoding
// fails.
template <class Encode>
bool Image::Save(const std::filesystem::path& file, std::string& error, Encode encode) const {
  if (empty()) {
    error = "cannot write " + file.string() + ": the picture is empty";
    return false;
  }
  // With an error code the call reports failure without throwing; a folder that could not be made
  // then surfaces as a failed write.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Encoded in memory first, so the file is written (and checked) in one piece.
  std::string encoded;
  auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  // The plus turns the lambda into the plain function pointer stb's callback type needs.
  if (!encode(+append, &encoded)) {
    error = "cannot write " + file.string() + ": the picture cannot be encoded";
    return false;
  }
  return FileWriter::Write(file, encoded, error);
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
  return Save(file, error, [this](stbi_write_func* sink, void* out) {
    return stbi_write_png_to_func(sink, out, width_, height_, 4, bytes_.data(), width_ * 4) != 0;
  });
}

bool Image::SaveJpeg(const std::filesystem::path& file, int quality, std::string& error) const {
  return Save(file, error, [this, quality](stbi_write_func* sink, void* out) {
    std::vector<uint8_t> rgb;
    rgb.reserve(bytes_.size() / 4 * 3);
    // JPEG has no alpha, so the range stops before each pixel's fourth byte: 8 bytes become 6.
    for (size_t i = 0; i < bytes_.size(); i += 4) rgb.insert(rgb.end(), &bytes_[i], &bytes_[i + 3]);
    return stbi_write_jpg_to_func(sink, out, width_, height_, 3, rgb.data(), quality) != 0;
  });
}

Image Image::Load(const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the buffer matches the w * h * 4 bytes
  // copied below.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read " + file.string() + ": " + stbi_failure_reason();
    return {};
  }
  Image image(w, h);
  std::copy(data, data + image.bytes_.size(), image.bytes_.begin());
  // The buffer belongs to stb and must be released by it, once the pixels are copied.
  stbi_image_free(data);
  return image;
}

}  // namespace ink
