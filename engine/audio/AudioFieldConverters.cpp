// Level and template files name clips by the names of their recipes.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/audio/ClipLibrary.h"

namespace ink {

namespace {

[[maybe_unused]] const bool audioConvertersRegistered = [] {
  FieldConverters::Register<ClipPtr>([](const nlohmann::json& value, ClipPtr& clip) -> std::string {
    if (value.is_null()) {
      clip.reset();
      return {};
    }
    if (!value.is_string()) return "expected the name of a sound";
    clip = ClipLibrary::Shared().Get(value.get<std::string>());
    return {};
  });
  return true;
}();

}  // namespace

}  // namespace ink
