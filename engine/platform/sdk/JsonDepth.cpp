/*
 * Measures nesting with an explicit stack of value and depth pairs, so a deeply nested document
 * uses heap memory instead of call stack.
 */
#include "engine/platform/sdk/JsonDepth.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ink {

bool NestsWithin(const nlohmann::json& doc, size_t maxDepth) {
  std::vector<std::pair<const nlohmann::json*, size_t>> open{{&doc, 0}};
  while (!open.empty()) {
    auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    // With maxDepth 1, {"a":1} passes but {"a":[]} fails, as its array is at level 2.
    if (depth + 1 > maxDepth) return false;
    for (const auto& item : *value) open.emplace_back(&item, depth + 1);
  }
  return true;
}

}  // namespace ink
