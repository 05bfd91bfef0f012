#pragma once

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ink::ui {

// Fast lookups for the canvas walks, which visit every UI object every frame: the toolkit's leaf
// classes are final, so an exact type test stands in for a full dynamic cast.
template <class T>
T* ExactlyA(Component* c) {
  return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
}

template <class T>
T* FindExactly(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (T* found = ExactlyA<T>(c.get())) return found;
  }
  return nullptr;
}

}  // namespace ink::ui
