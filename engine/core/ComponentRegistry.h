#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"

namespace ink {

// Component classes by name, so level and template files can add them. Each class registers once,
// in its own .cpp file, with INK_REGISTER_COMPONENT(ClassName).
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  struct Entry {
    std::string name;
    std::type_index type;
    Factory create;
  };

  template <class T>
  static bool Register(std::string_view name) {
    return Add(std::string(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
  }
  static bool Add(std::string name, std::type_index type, Factory create);
  // The entry for a class name, or null.
  static const Entry* Find(std::string_view name);
  // The registered name of a component's class, or empty.
  static std::string_view NameOf(const Component& component);
};

}  // namespace ink

#define INK_REGISTER_COMPONENT(T)                                                        \
  namespace {                                                                            \
  [[maybe_unused]] const bool inkRegistered##T = ::ink::ComponentRegistry::Register<T>(#T); \
  }
