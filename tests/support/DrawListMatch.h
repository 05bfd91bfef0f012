#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"

namespace ink::test {

// Whether two draw lists hold the same triangles: the same indices and colours, and corners at
// most `tolerance` pixels apart (0: the very same floats).
inline ::testing::AssertionResult SameTriangles(const DrawList& got, const DrawList& want, float tolerance = 0.0f) {
  if (got.vertices().size() != want.vertices().size() || got.indices() != want.indices()) {
    return ::testing::AssertionFailure() << got.vertices().size() << " corners and " << got.indices().size()
                                         << " indices, wanted " << want.vertices().size() << " and "
                                         << want.indices().size();
  }
  for (size_t i = 0; i < got.vertices().size(); ++i) {
    const Vertex &a = got.vertices()[i], &b = want.vertices()[i];
    const bool near = tolerance == 0.0f ? a.x == b.x && a.y == b.y
                                        : std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    if (!near || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
      return ::testing::AssertionFailure() << "corner " << i << " at (" << a.x << ", " << a.y << ") alpha "
                                           << int(a.a) << ", wanted (" << b.x << ", " << b.y << ") alpha " << int(b.a);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ink::test
