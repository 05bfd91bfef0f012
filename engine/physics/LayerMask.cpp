/*
 * Builds a mask from layer names by looking each one up in PhysicsLayers and or-ing in its bit.
 * Both overloads share one template, so they treat unknown names alike.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"

namespace ink {

namespace {

template <class Names>
LayerMask MaskOf(const Names& names) {
  // Starts empty, so an empty list gives a mask with no layers.
  LayerMask mask;
  for (const auto& name : names) {
    int layer = PhysicsLayers::NameToLayer(name);
    if (layer < 0) {
      Log::Warning("layer mask: no physics layer is named '{}'; it is left out", std::string_view(name));
      continue;
    }
    mask = mask | LayerMask::Layer(layer);
  }
  return mask;
}

}  // namespace

LayerMask LayerMask::FromNames(std::span<const std::string> names) { return MaskOf(names); }

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) { return MaskOf(names); }

}  // namespace ink
