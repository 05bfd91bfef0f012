#pragma once

#include <optional>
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

  // A JSON number as a float, or nullopt when it is no number or beyond a float's range.
  static std::optional<float> Number(const nlohmann::json& value);
  // A JSON whole number as an int, or nullopt when it is none or beyond an int's range.
  static std::optional<int> WholeNumber(const nlohmann::json& value);
  // The value as JSON for a message, cut to about 40 characters, whatever its depth.
  static std::string Shown(const nlohmann::json& value);

 private:
  std::string ReadStruct(const nlohmann::json& value, const FieldRef& target, const std::string& name,
                         std::string& field);

  ObjectScope& scope_;
  std::string objectPath_;
  std::string component_;
};

}  // namespace ink
