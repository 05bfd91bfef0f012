// Level files name physics layers and masks by the game's layer names.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"

namespace ink {

namespace {

// Returns an empty string on success, otherwise the fault. Unlike LayerMask::FromNames, an unknown
// name fails the whole field.
std::string ReadMask(const nlohmann::json& value, LayerMask& mask) {
  if (value.is_number_integer()) {
    // Keeps the low 32 bits, so -1 selects all layers.
    mask = LayerMask(static_cast<uint32_t>(value.get<int64_t>()));
    return {};
  }
  if (!value.is_array()) return "expected a list of layer names or a number";
  // Cleared first, so names add to nothing left from before; after a fault the mask holds the
  // layers read up to it.
  mask = LayerMask();
  for (const auto& name : value) {
    if (!name.is_string()) return "expected a list of layer names";
    int layer = PhysicsLayers::NameToLayer(name.get<std::string>());
    if (layer < 0) return "unknown layer '" + name.get<std::string>() + "'";
    mask = mask | LayerMask::Layer(layer);
  }
  return {};
}

// Initialising this constant runs the registration during static initialisation; its value is not
// used.
[[maybe_unused]] const bool physicsConvertersRegistered = [] {
  FieldConverters::Register<LayerMask>(ReadMask);
  FieldConverters::SetLayerResolver([](std::string_view name) -> std::optional<int> {
    int layer = PhysicsLayers::NameToLayer(name);
    return layer < 0 ? std::nullopt : std::optional<int>(layer);
  });
  return true;
}();

}  // namespace

}  // namespace ink
