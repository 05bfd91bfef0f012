#pragma once

#include <memory>

namespace ink {

namespace detail {
// Shared between an object and every Ref<T> that points at it; cleared when the object is destroyed.
struct Lifetime {
  bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene (game objects and components). Not copyable: scene
// objects have identity, and other objects reach them only through Ref<T>.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A number unique to this object for the whole run.
  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<detail::Lifetime>& lifetime() const { return lifetime_; }

 protected:
  Object();

 private:
  std::shared_ptr<detail::Lifetime> lifetime_;
  int instanceId_;
};

}  // namespace ink
