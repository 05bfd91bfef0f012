#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/LoadError.h"

namespace ink {

class GameObject;
class Scene;
class Transform;

// Makes object trees from template and level files (the format is described in assets/README.md):
// objects with name, tag, layer, transform and components whose fields are set by the names their
// Reflect declares, references to other objects of the same file by id, and template instances
// with overrides. The whole tree is built inside a Scene::Batch, so every component wakes with its
// fields already set.
//
// A file with any fault is refused as a whole: nothing of it stays in the scene, the result is
// null and `error` says where (file, object, component, field) and what is wrong.
class PrefabLoader {
 public:
  struct Options {
    Transform* parent = nullptr;
    bool active = true;  // an inactive root keeps the whole tree asleep until it is activated
  };

  static GameObject* Instantiate(std::string_view resourcePath, Scene& scene, const Options& options,
                                 LoadError& error);
  static GameObject* InstantiateFile(const std::filesystem::path& file, Scene& scene, const Options& options,
                                     LoadError& error);
  static GameObject* InstantiateJson(const nlohmann::json& document, const std::string& sourceName, Scene& scene,
                                     const Options& options, LoadError& error);
};

}  // namespace ink
