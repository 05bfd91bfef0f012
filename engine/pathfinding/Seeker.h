#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace ink {

class Path;

// Asks the scene's grid graph for paths on behalf of one mover (a bee). At most one request is
// pending: it is served after the Update calls of the next frame, in request order with the other
// seekers', and its callback runs on the main thread. The seeker claims the path it delivered
// until the next one arrives, so that path stays valid meanwhile. Main thread only.
class Seeker final : public Component {
 public:
  Seeker() = default;

  // Requests a path between two world points. A pending request is replaced (its callback will
  // not run). Refused (false, with a warning) when the seeker is inactive, a point is not a
  // number, or the scene has no scanned grid graph. A start with no walkable node near it is
  // not refused: the callback gets a path with its error set.
  bool StartPath(Vector2 start, Vector2 end, std::function<void(Path&)> callback);
  // No request is pending.
  bool IsDone() const { return pendingId_ == 0; }
  // Drops the pending request, if any: its callback will not run.
  void CancelCurrentPathRequest() { pendingId_ = 0; }

  // For the queue: whether the request with this id is still wanted.
  bool IsWaitingFor(uint64_t id) const;
  // For the queue: hands over a served path and runs the request's callback.
  void Deliver(Path& path, std::function<void(Path&)>& callback);

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  uint64_t pendingId_ = 0;
  Path* heldPath_ = nullptr;  // pooled by the scene's queue, which outlives every component
};

}  // namespace ink
