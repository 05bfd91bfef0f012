#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ink {

// A linear RGBA colour with components in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }

  // "#rrggbb" or "#rrggbbaa"; empty when the text is not such a colour.
  static std::optional<Color> FromHex(std::string_view hex);
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color Lerp(Color a, Color b, float t);
  // A component clamped to [0, 1] and rounded to a byte.
  static uint8_t ToByte(float v);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // Packed as 0xRRGGBBAA with each component rounded to a byte.
  uint32_t ToRGBA32() const;
};

}  // namespace ink
