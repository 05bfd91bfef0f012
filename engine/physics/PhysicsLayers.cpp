/*
 * Keeps one table of layer names and looks them up in both directions. SetName refuses a name held
 * by another layer, so NameToLayer has at most one match for a name.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/core/Log.h"

namespace ink {

namespace {

// Built on first use, so code running during static initialisation can call in.
std::array<std::string, PhysicsLayers::kCount>& Names() {
  static std::array<std::string, PhysicsLayers::kCount> names = [] {
    std::array<std::string, PhysicsLayers::kCount> n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    return n;
  }();
  return names;
}

}  // namespace

void PhysicsLayers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    Log::Error("physics layer {} does not exist (0 to {}); name '{}' not set", layer, kCount - 1, name);
    return;
  }
  // Clearing skips the duplicate check, since many layers may be unnamed. Giving a layer the name
  // it already has is allowed.
  int existing = name.empty() ? -1 : NameToLayer(name);
  if (existing >= 0 && existing != layer) {
    Log::Error("physics layer name '{}' already names layer {}; layer {} keeps its name", name, existing, layer);
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kCount) return empty;
  return Names()[static_cast<size_t>(layer)];
}

int PhysicsLayers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

}  // namespace ink
