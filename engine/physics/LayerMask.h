#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/FieldRef.h"

namespace ink {

// A set of physics layers as bits (bit n is layer n). Level files give one as a list of layer
// names or as an integer.
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  static constexpr LayerMask Layer(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
  }
  // The layers with these names (see PhysicsLayers). Unknown names are left out, each with a
  // warning naming it.
  static LayerMask FromNames(std::span<const std::string> names);
  static LayerMask FromNames(std::initializer_list<std::string_view> names);

  // Whether layer 0..31 is in the set; false for any other number.
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

// File loaders convert masks themselves (names or an integer).
template <>
inline constexpr bool kCustomField<LayerMask> = true;

}  // namespace ink
