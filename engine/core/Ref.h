#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace ink {

// A weak handle to a scene object or component (or to an interface one of them implements). It
// reads as empty once its target has been destroyed, so holding one never keeps a dead object
// reachable. Every reference from one scene object to another is a Ref; raw pointers obtained from
// get() live only for the length of a call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like assigning null
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) {  // NOLINT: implicit, like taking an address
    if (!target) return;
    const Object* object = AsObject(target);
    if (!object) return;
    ptr_ = target;
    lifetime_ = object->lifetime();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast

  // The target, or null once it has been destroyed.
  T* get() const { return lifetime_ && lifetime_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    assert(get() && "dereferencing an empty Ref");
    return get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    lifetime_.reset();
  }

  // The same target seen as another type, or empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  static const Object* AsObject(U* p) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return p;
    } else {
      return dynamic_cast<const Object*>(p);  // an interface: cross-cast to the object behind it
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<detail::Lifetime> lifetime_;
};

}  // namespace ink
