/*
 * Tracks which owners hold a path, and resets or fails its result for the request queue.
 */
#include "engine/pathfinding/Path.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ink {

void Path::Claim(const void* owner) {
  if (IsClaimedBy(owner)) {
    Log::Warning("Path: claimed twice by the same owner; the second claim is ignored");
    return;
  }
  claims_.push_back(owner);
}

void Path::Release(const void* owner) {
  auto it = std::find(claims_.begin(), claims_.end(), owner);
  if (it == claims_.end()) {
    Log::Warning("Path: released by an owner that has not claimed it; ignored");
    return;
  }
  claims_.erase(it);
}

bool Path::IsClaimedBy(const void* owner) const {
  return std::find(claims_.begin(), claims_.end(), owner) != claims_.end();
}

// Leaves claims_ alone; inFlight_ keeps isFree() false until PathRequestQueue::Serve clears it
// after delivery.
void Path::Begin(Vector2 start, Vector2 end) {
  error = false;
  errorMessage.clear();
  vectorPath.clear();
  startPoint = start;
  endPoint = end;
  inFlight_ = true;
}

// Does not touch inFlight_, because a failed path is still delivered to its seeker.
void Path::Fail(std::string message) {
  error = true;
  errorMessage = std::move(message);
  vectorPath.clear();
}

}  // namespace ink
