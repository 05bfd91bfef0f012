#pragma once

#include <string>
#include <string_view>

namespace ink {

// The names of the 32 physics layers, one table for the whole game. The game names its layers at
// start-up; level files and masks refer to layers by these names. Layer 0 is "Default" and layer 2
// "Ignore Raycast" until renamed.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  // Names layer 0..31; an empty name clears it. Out-of-range layers and names already used by
  // another layer are refused with an error.
  static void SetName(int layer, std::string name);
  // The layer's name, or an empty string for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  // The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
};

}  // namespace ink
