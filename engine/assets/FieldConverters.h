#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

namespace ink {

class FieldRef;

// How files spell the values of module types that the loader does not know itself (a layer mask,
// a sprite or a clip by name). Each module registers its types once, at start-up.
class FieldConverters {
 public:
  // Writes the JSON value into the field's object; returns an empty string, or what is wrong.
  using Converter = std::function<std::string(const nlohmann::json& value, void* target)>;

  template <class T>
  static void Register(std::function<std::string(const nlohmann::json&, T&)> convert) {
    Add(typeid(T), [convert = std::move(convert)](const nlohmann::json& v, void* target) {
      return convert(v, *static_cast<T*>(target));
    });
  }
  static void Add(std::type_index type, Converter converter);
  static const Converter* Find(std::type_index type);

  // Layer names as files write them ("Line", "Map"); set by the game's layer table.
  using LayerResolver = std::function<std::optional<int>(std::string_view name)>;
  static void SetLayerResolver(LayerResolver resolver);
  static std::optional<int> ResolveLayer(std::string_view name);
};

}  // namespace ink
