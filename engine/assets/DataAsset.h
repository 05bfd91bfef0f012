#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/LoadError.h"
#include "engine/core/FieldRef.h"

namespace ink {

// Loads a data asset: a record with its own Reflect, stored as one JSON object under a resource
// path. Keys the record does not declare are refused, like in object files.
class DataAsset {
 public:
  // True when the resource exists and every key was read; otherwise `error` says why.
  static bool Load(std::string_view resourcePath, const FieldRef& record, LoadError& error);

  template <class T>
  static std::optional<T> Load(std::string_view resourcePath, LoadError& error) {
    T value{};
    if (!Load(resourcePath, FieldRef::Of(value), error)) return std::nullopt;
    return value;
  }
};

}  // namespace ink
