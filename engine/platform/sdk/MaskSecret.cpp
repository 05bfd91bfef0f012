#include "engine/platform/sdk/MaskSecret.h"

namespace ink {

namespace {

constexpr size_t kShownChars = 4;
// Below this length four characters would give away too much of the secret.
constexpr size_t kShortestShown = 12;

}  // namespace

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "(none)";
  if (secret.size() < kShortestShown) return "…";
  return std::string(secret.substr(0, kShownChars)) + "…";
}

}  // namespace ink
