/*
 * Owns an object's components and keeps its cached active state in step with its own switch and
 * its ancestors'. SetActive and a change of parent both lead to RefreshActiveInHierarchy, which
 * tells the scene and then works down through the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Check.h"
#include "engine/core/Scene.h"

namespace ink {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  // Set by hand because the transform does not go through AddComponent; the scene gets no
  // OnComponentAdded for it either.
  transform_->owner_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go in reverse order of addition, the transform last.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayer(int layer) {
  INK_CHECK(layer >= 0 && layer < 32);
  if (layer == layer_) return;
  layer_ = layer;
  onLayerChanged.Raise();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner and the list entry are in place before the scene is told, since Awake may run at
  // once and look up the object or its components.
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_->OnComponentAdded(c);
  return c;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

int GameObject::childObjectCount() const { return transform_->childCount(); }

GameObject& GameObject::childObject(int index) const { return transform_->GetChild(index)->gameObject(); }

GameObject* GameObject::parentObject() const {
  Transform* parent = transform_->parent();
  return parent ? &parent->gameObject() : nullptr;
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the children derive from this: unchanged as well
  // Stored before the scene and the children are reached, because each child reads its parent's
  // flag: under a parent just switched off, a child with activeSelf_ true works out false.
  activeInHierarchy_ = now;
  scene_->OnActiveChanged(*this);
  // A callback may have re-parented children; walk a copy.
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace ink
