#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ink {

class Component;

// The values past which a module misbehaves (Box2D asserts on a huge shape, a hive of a billion
// bees never finishes releasing them). Each module registers a check per component type once, at
// start-up; the loader runs every check on every component of a file, once the whole tree is built
// and placed and before anything wakes, and refuses the file at the first fault. Transform checks
// cover the objects' own keys (position, scale).
class FieldLimits {
 public:
  // Returns an empty string, or what is wrong with `field` set to the field's name (with list
  // positions, "points[3]").
  using Check = std::function<std::string(const Component& component, std::string& field)>;

  template <class T>
  static void Register(std::function<std::string(const T&, std::string& field)> check) {
    Add([check = std::move(check)](const Component& c, std::string& field) -> std::string {
      const auto* typed = dynamic_cast<const T*>(&c);
      return typed ? check(*typed, field) : std::string();
    });
  }
  static void Add(Check check);
  // The first fault of the component, or an empty string.
  static std::string Find(const Component& component, std::string& field);

  // The message of a value beyond its limit, in the limit's unit: "the radius after scaling is
  // 2000 world units, beyond the limit of 1000".
  static std::string Beyond(std::string_view what, double value, double limit, std::string_view unit = {});
};

}  // namespace ink
