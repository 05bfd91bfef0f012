/*
 * Provides three-component arithmetic that mixes freely with Vector2 through implicit conversions
 * in both directions. The binary operators are members, so the left operand decides the result:
 * Vector3 + Vector2 keeps z, while Vector2 + Vector3 drops it.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace ink {

// A 3D vector. The game is 2D: z is depth and is 0 for everything that takes part in play.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the 2D engine it models

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT: drops depth, as 2D code expects

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  // Depth counts in lengths and distances: (3, 4, 12) measures 13 here, but 5 once converted to
  // Vector2.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // Vectors this short become zero, which avoids dividing by a length near or equal to zero.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    // Clamping t keeps the result between a and b: t = 1.5 gives b.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// Without this overload, s * v would still compile through the Vector2 version and silently lose
// z.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace ink
