#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"

namespace ink {

class GameObject;

// The ids of one file and the references waiting for them. A reference names an id, or an id
// followed by child names ("hive1/Sprite") to reach inside a template instance.
class ObjectScope {
 public:
  // False when the id is taken.
  bool Define(const std::string& id, GameObject& object);
  // Remembers a reference field to fill once every object of the file exists.
  void Defer(const FieldRef& field, std::string target, std::string component, std::string fieldName,
             std::string objectPath);
  // Fills every waiting reference; false with `error` set (file `file`) at the first that fails.
  bool Resolve(LoadError& error, const std::string& file);

 private:
  // Children by name, built per object on first use, so a file full of "id/Child" references
  // does not scan long child lists again and again.
  using ChildIndex = std::unordered_map<const GameObject*, std::unordered_map<std::string, GameObject*>>;
  GameObject* Lookup(const std::string& target, ChildIndex& index) const;

  struct Pending {
    FieldRef field;
    std::string target;
    std::string component;
    std::string fieldName;
    std::string objectPath;
  };
  std::map<std::string, Ref<GameObject>> ids_;
  std::vector<Pending> pending_;
};

}  // namespace ink
