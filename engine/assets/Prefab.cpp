/*
 * Makes copies of a template either through a builder function or from a JSON file that is parsed
 * once and then handed to PrefabLoader for each copy. A converter registered at static
 * initialization lets level files fill such a field from a string.
 */
#include "engine/assets/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace ink {

namespace {
// Files name a template by its resource path.
[[maybe_unused]] const bool prefabFieldsReadable = [] {
  FieldConverters::Register<Prefab>([](const nlohmann::json& v, Prefab& prefab) -> std::string {
    if (!v.is_string()) return "expected the resource path of a template";
    prefab = Prefab(v.get<std::string>());
    return {};
  });
  return true;
}();
}  // namespace

GameObject* Prefab::Instantiate(Scene& scene, Transform* parent) const {
  // A builder wins over a path, and since it returns a reference this branch never gives null.
  if (builder_) return &builder_(scene, parent);
  if (path_.empty()) {
    Log::Error("cannot make a copy of an empty template");
    return nullptr;
  }
  LoadError error;
  if (!document_) {
    std::string reason;
    auto document = Resources::LoadJson(path_, reason);
    if (!document) {
      // Not kept: a later copy tries the file again.
      Log::Error("{}", LoadError{path_, "", "", "", reason}.ToString());
      return nullptr;
    }
    // Prefabs copied from this one from here on share the parsed document through the pointer.
    document_ = std::make_shared<const nlohmann::json>(std::move(*document));
  }
  GameObject* made = PrefabLoader::InstantiateJson(*document_, path_, scene, {parent, true}, error);
  if (!made) Log::Error("{}", error.ToString());
  return made;
}

}  // namespace ink
