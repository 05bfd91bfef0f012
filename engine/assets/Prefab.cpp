#include "engine/assets/Prefab.h"

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Log.h"

namespace ink {

GameObject* Prefab::Instantiate(Scene& scene, Transform* parent) const {
  if (builder_) return &builder_(scene, parent);
  if (path_.empty()) {
    Log::Error("cannot make a copy of an empty template");
    return nullptr;
  }
  LoadError error;
  GameObject* made = PrefabLoader::Instantiate(path_, scene, {parent, true}, error);
  if (!made) Log::Error("{}", error.ToString());
  return made;
}

}  // namespace ink
