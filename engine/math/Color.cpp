/*
 * Converts colours between hex text, float components and packed bytes. Parsing works on whole
 * bytes and ends in FromBytes, while packing goes through ToByte, which clamps first so that
 * out-of-range components saturate.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ink {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

uint8_t Color::ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Six-digit text never writes the last entry, so it comes out opaque.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    auto hi = HexDigit(hex[2 * i]);
    auto lo = HexDigit(hex[2 * i + 1]);
    if (!hi || !lo) return std::nullopt;
    // The pair "8f" gives 8 * 16 + 15 = 143.
    bytes[i] = static_cast<uint8_t>(*hi * 16 + *lo);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToRGBA32() const {
  // Each byte is widened before its shift, because a promoted int could overflow at 24 bits.
  return (uint32_t{ToByte(r)} << 24) | (uint32_t{ToByte(g)} << 16) | (uint32_t{ToByte(b)} << 8) |
         uint32_t{ToByte(a)};
}

}  // namespace ink
