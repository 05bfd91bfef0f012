#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace ink {

class Transform;

// Level files are refused at load when a value reaches past what Box2D takes (the limits of
// PhysicsSettings): a designer gets one clear error instead of an assert in the middle of play.
// The checks of every physics component and of every object's place and scale are registered
// with the loader (FieldLimits); game components whose data becomes a physics shape use the calls
// below for it.
class PhysicsLimits {
 public:
  // Empty when every point (local to `t`, `offset` added) lies within the world
  // (PhysicsSettings::WithinWorld); otherwise the fault, with `field` set to "name[i]" of the first
  // point beyond.
  static std::string CheckPoints(const Transform& t, std::span<const Vector2> points, Vector2 offset,
                                 std::string_view name, std::string& field);
  // Empty when `count` points are at most `limit`; otherwise the fault, with `field` set to `name`.
  static std::string CheckCount(size_t count, int limit, std::string_view name, std::string& field);
};

}  // namespace ink
