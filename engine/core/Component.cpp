/*
 * Answers a component's questions through its owning object, so none of this works until
 * GameObject has set owner_; a component's constructor is too early.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace ink {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

const std::string& Component::name() const { return owner_->name(); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return owner_->activeInHierarchy(); }

}  // namespace ink
