#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldRef.h"

namespace ink {

class GameObject;
class Scene;
class Transform;

// Something to make copies of: a template file ("Templates/Bee") or, for objects assembled in
// code, a function that builds one. Level files set it by resource path.
class Prefab {
 public:
  using Builder = std::function<GameObject&(Scene&, Transform* parent)>;

  Prefab() = default;
  explicit Prefab(std::string resourcePath) : path_(std::move(resourcePath)) {}
  explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

  bool isSet() const { return !path_.empty() || builder_; }
  const std::string& path() const { return path_; }
  // A new active copy under `parent` (or at the root); null, with the reason logged, when the
  // template cannot be made.
  GameObject* Instantiate(Scene& scene, Transform* parent = nullptr) const;

 private:
  std::string path_;
  Builder builder_;
  // The template file, read on first use: pools and effects copy it again and again during play.
  mutable std::shared_ptr<const nlohmann::json> document_;
};

template <>
inline constexpr bool kCustomField<Prefab> = true;

}  // namespace ink
