/*
 * Joins a load error's parts into one line: a missing file gets a placeholder, other empty parts
 * before the message vanish.
 */
#include "engine/assets/LoadError.h"

namespace ink {

std::string LoadError::ToString() const {
  std::string out = file.empty() ? std::string("(no file)") : file;
  if (!object.empty()) out += ": object '" + object + "'";
  if (!component.empty()) out += ", component " + component;
  if (!field.empty()) out += ", field " + field;
  out += ": " + message;
  return out;
}

}  // namespace ink
