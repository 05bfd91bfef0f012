/*
 * Links the objects of one file by id. While the tree is built, ids are collected in `ids_` and
 * references in `pending_`; once it stands, Resolve looks up each target and fills its field.
 * Waiting lets a reference point at an object that comes later in the file.
 */
#include "engine/assets/ObjectScope.h"

#include "engine/core/GameObject.h"

namespace ink {

bool ObjectScope::Define(const std::string& id, GameObject& object) {
  // emplace keeps the first object when the id is a duplicate.
  return ids_.emplace(id, Ref<GameObject>(&object)).second;
}

void ObjectScope::Defer(const FieldRef& field, std::string target, std::string component, std::string fieldName,
                        std::string objectPath) {
  pending_.push_back({field, std::move(target), std::move(component), std::move(fieldName), std::move(objectPath)});
}

// The text before the first slash is the id, the rest is walked one child name at a time. For
// "hive1/Sprite" slash is 5, the id "hive1" and the child "Sprite"; with no slash left the walk
// ends. An unknown id or child gives null.
GameObject* ObjectScope::Lookup(const std::string& target, ChildIndex& index) const {
  size_t slash = target.find('/');
  auto it = ids_.find(target.substr(0, slash));
  if (it == ids_.end()) return nullptr;
  GameObject* object = it->second.get();
  while (object && slash != std::string::npos) {
    size_t next = target.find('/', slash + 1);
    std::string name = target.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    auto [children, fresh] = index.try_emplace(object);
    if (fresh) {
      // The first child of each name, as a scan in order would find it.
      for (Transform* child : object->transform().children()) {
        children->second.try_emplace(child->gameObject().name(), &child->gameObject());
      }
    }
    auto found = children->second.find(name);
    object = found == children->second.end() ? nullptr : found->second;
    slash = next;
  }
  return object;
}

bool ObjectScope::Resolve(LoadError& error, const std::string& file) {
  ChildIndex index;  // the tree holds still while references are filled
  for (const Pending& p : pending_) {
    GameObject* target = Lookup(p.target, index);
    std::string problem;
    if (!target) {
      problem = "no object with id '" + p.target + "' in this file";
    } else if (!p.field.AssignReference(target)) {
      problem = "'" + p.target + "' has no component of the type this field holds";
    }
    if (!problem.empty()) {
      error = {file, p.objectPath, p.component, p.fieldName, problem};
      return false;
    }
  }
  pending_.clear();
  return true;
}

}  // namespace ink
