#pragma once

#include <string>
#include <string_view>

namespace ink {

// How an SDK key, application id or event token may appear in a log: its first four characters
// and "…"; "…" alone when it is too short to show any of it; "(none)" when empty.
std::string MaskSecret(std::string_view secret);

}  // namespace ink
