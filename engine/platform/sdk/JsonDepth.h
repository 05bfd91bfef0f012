#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace ink {

// Whether no array or object in `doc` lies more than `maxDepth` levels deep (a bare value is at
// depth 0, the top object at 1). Walks without recursion, so any parsed document may be checked
// before a recursive step such as a merge patch touches it.
bool NestsWithin(const nlohmann::json& doc, size_t maxDepth);

}  // namespace ink
