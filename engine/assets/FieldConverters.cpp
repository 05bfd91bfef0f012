/*
 * Keeps one process-wide table of converters by type, plus the resolver for layer names, for the
 * file readers to consult.
 */
#include "engine/assets/FieldConverters.h"

#include <map>

namespace ink {

namespace {

struct Table {
  std::map<std::type_index, FieldConverters::Converter> converters;
  FieldConverters::LayerResolver layers;
};

// Built on first use, so a registration made during static initialisation finds the table ready.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

void FieldConverters::Add(std::type_index type, Converter converter) {
  // A second converter for the same type replaces the first.
  TheTable().converters[type] = std::move(converter);
}

const FieldConverters::Converter* FieldConverters::Find(std::type_index type) {
  auto& converters = TheTable().converters;
  auto it = converters.find(type);
  return it == converters.end() ? nullptr : &it->second;
}

void FieldConverters::SetLayerResolver(LayerResolver resolver) { TheTable().layers = std::move(resolver); }

std::optional<int> FieldConverters::ResolveLayer(std::string_view name) {
  // Answered before the resolver is asked, so this name is 0 even when none is set.
  if (name == "Default") return 0;
  auto& resolver = TheTable().layers;
  return resolver ? resolver(name) : std::nullopt;
}

}  // namespace ink
