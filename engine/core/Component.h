#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace ink {

class FieldVisitor;
class GameObject;
class Scene;
class Transform;

// Something attached to a game object. The object owns its components; a component lives from
// AddComponent until its own or its object's destruction at the end of a frame.
//
// Lifecycle contract, called by the scene on the main thread:
// - Awake: once, when the object is first active in the hierarchy (at once for an active object,
//   or after the whole template when a file is instantiated, so fields are already set).
// - OnEnable / OnDisable: each time the component becomes or stops being active and enabled.
// - Start: once, before the first FixedUpdate or Update it receives.
// - FixedUpdate: every physics step (50 Hz); Update and LateUpdate: every frame.
// - OnDestroy: once, at the end of the frame in which it (or its object) was destroyed, if it
//   ever woke.
// Only behaviours (see Behaviour) receive Start and the per-frame calls.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Declares the fields that level and template files may set, once, by name.
  virtual void Reflect(FieldVisitor&) {}
  // Whether the component takes part in play now: its object is active in the hierarchy and,
  // for behaviours, it is enabled.
  virtual bool isActiveAndEnabled() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;  // set by GameObject::AddComponent; the owner outlives it
  bool awoken_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
};

}  // namespace ink

#include "engine/core/FieldRef.h"  // every component declares its fields with Reflect
#include "engine/core/GameObject.h"

namespace ink {

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace ink
