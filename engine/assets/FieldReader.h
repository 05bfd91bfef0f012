#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldRef.h"

namespace ink {

class Component;
class ObjectScope;

// Writes JSON values into reflected fields. Plain kinds are read here, module types through
// FieldConverters, and references are handed to the file's ObjectScope to fill at the end.
class FieldReader {
 public:
  FieldReader(ObjectScope& scope, std::string objectPath = {}, std::string componentName = {})
      : scope_(scope), objectPath_(std::move(objectPath)), component_(std::move(componentName)) {}

  // Sets every key of `entry` but "type" on the component. Returns an empty string, or what is
  // wrong with `field` set to the field's name (with list positions).
  std::string ReadComponent(const nlohmann::json& entry, Component& component, std::string& field);
  // One value into one field; `name` is used for nested positions and deferred references.
  std::string ReadValue(const nlohmann::json& value, const FieldRef& target, const std::string& name,
                        std::string& field);

 private:
  std::string ReadStruct(const nlohmann::json& value, const FieldRef& target, const std::string& name,
                         std::string& field);

  ObjectScope& scope_;
  std::string objectPath_;
  std::string component_;
};

}  // namespace ink
