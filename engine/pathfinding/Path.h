#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ink {

// A computed path, handed to a Seeker's callback. Paths are pooled by the scene's
// PathRequestQueue: once the callback has returned and no owner claims it, the path object is
// reused for a later request. Keep it beyond the callback only while claimed. The seeker that
// asked claims its latest path itself until the next one arrives; other owners Claim and Release
// in pairs. Main thread only.
class Path final {
 public:
  Path() = default;
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;

  // The request failed (no walkable node near the start, no graph); vectorPath is then empty.
  bool error = false;
  std::string errorMessage;
  // World waypoints (z = 0) from the start node to the end node: the node nearest the target in
  // the start's connected area. Consecutive waypoints but the last pair lie more than
  // MIN_WAYPOINT_SPACING apart, each in straight sight of the next across walkable nodes.
  std::vector<Vector3> vectorPath;
  // The points the request asked for (world units).
  Vector2 startPoint;
  Vector2 endPoint;

  // Keeps the path from reuse until the same owner releases it; an owner is any stable address
  // (usually `this`). Claiming twice by one owner is ignored with a warning.
  void Claim(const void* owner);
  // Gives up an owner's claim; a release by an owner that holds none is ignored with a warning.
  void Release(const void* owner);
  bool IsClaimedBy(const void* owner) const;
  // Free for reuse: no claim and not being delivered.
  bool isFree() const { return claims_.empty() && !inFlight_; }

 private:
  friend class PathRequestQueue;
  // Clears the result and marks the path as being delivered.
  void Begin(Vector2 start, Vector2 end);
  void Fail(std::string message);

  std::vector<const void*> claims_;
  bool inFlight_ = false;
};

}  // namespace ink
