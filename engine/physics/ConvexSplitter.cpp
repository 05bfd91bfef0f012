/*
 * Turns closed paths into convex pieces by one of two routes. A single band-shaped path goes
 * straight to the band splitter; anything else is cleaned into faces, and each face is cut into
 * triangles that are merged back into larger convex pieces.
 */
#include "engine/physics/ConvexSplitter.h"

#include "engine/physics/internal/BandSplitter.h"
#include "engine/physics/internal/ConvexMerger.h"
#include "engine/geometry/EarClipper.h"
#include "engine/physics/internal/OutlineCleaner.h"

namespace ink {

namespace {

void SplitFace(const std::vector<DPoint>& face, ConvexSplit& out) {
  std::vector<detail::Corners> cells;
  // Triangles hold indices into the face, not points; the fourth slot is unused filler, as the
  // count of 3 says.
  for (const auto& t : EarClipper::Triangulate(face)) cells.push_back({{t[0], t[1], t[2], 0}, 3});
  for (const auto& loop : detail::ConvexMerger::Merge(face, cells, ConvexSplitter::kMaxVertices)) {
    std::vector<Vector2> piece;
    piece.reserve(loop.size());
    for (int i : loop) piece.emplace_back(static_cast<float>(face[i].x), static_cast<float>(face[i].y));
    out.pieces.push_back(std::move(piece));
  }
}

}  // namespace

ConvexSplit ConvexSplitter::Split(std::span<const std::vector<Vector2>> paths) {
  ConvexSplit out;
  if (paths.size() == 1 && detail::BandSplitter::IsBand(paths[0])) {
    out.pieces = detail::BandSplitter::Split(paths[0], kMaxVertices);
    // A band that yields no pieces is reported as one skipped path.
    if (out.pieces.empty()) out.degeneratePaths = 1;
    return out;
  }
  detail::CleanOutline clean = detail::OutlineCleaner::Clean(paths);
  out.degeneratePaths = clean.degeneratePaths;
  out.tangled = clean.tangled;
  for (const auto& face : clean.faces) SplitFace(face, out);
  return out;
}

}  // namespace ink
