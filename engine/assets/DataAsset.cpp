/*
 * Loads a JSON resource and reads it into a record through FieldReader; an empty error.message is
 * what marks success.
 */
#include "engine/assets/DataAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectScope.h"
#include "engine/assets/Resources.h"

namespace ink {

bool DataAsset::Load(std::string_view resourcePath, const FieldRef& record, LoadError& error) {
  error = {std::string(resourcePath), "", "", "", ""};
  auto doc = Resources::LoadJson(resourcePath, error.message);
  if (!doc) return false;
  ObjectScope noObjects;
  FieldReader reader(noObjects);
  // The empty root name makes nested paths start at the key itself. Fields read before a fault
  // keep their new values.
  error.message = reader.ReadValue(*doc, record, "", error.field);
  return error.message.empty();
}

}  // namespace ink
