/*
 * Numbers objects upward from 1 and clears the shared alive flag on destruction, which empties
 * their Refs.
 */
#include "engine/core/Object.h"

namespace ink {

namespace {
int nextInstanceId = 1;
}

Object::Object() : lifetime_(std::make_shared<detail::Lifetime>()), instanceId_(nextInstanceId++) {}

Object::~Object() { lifetime_->alive = false; }

}  // namespace ink
