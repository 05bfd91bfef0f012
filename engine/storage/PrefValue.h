#pragma once

#include <string>
#include <variant>

namespace ink {

// A saved value: an integer, a float or a string, as written.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace ink
