/*
 * Validates a path request, passes it to the scene's queue and keeps just the id the queue
 * returns. The queue later presents that id to IsWaitingFor and hands the result to Deliver, so a
 * request is dropped simply by zeroing or overwriting the id. Independently of that, one delivered
 * path stays claimed until the next delivery or the seeker's destruction.
 */
#include "engine/pathfinding/Seeker.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathRequestQueue.h"

namespace ink {

bool Seeker::StartPath(Vector2 start, Vector2 end, std::function<void(Path&)> callback) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Seeker '{}': path request refused, the seeker is not active", name());
    return false;
  }
  if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) || !std::isfinite(end.y)) {
    Log::Warning("Seeker '{}': path request from ({}, {}) to ({}, {}) refused, not a valid position", name(),
                 start.x, start.y, end.x, end.y);
    return false;
  }
  // The queue comes with the scene's first graph; without one there is nothing to ask.
  PathRequestQueue* queue = scene().GetSystem<PathRequestQueue>();
  GridGraph* graph = queue ? queue->graph() : nullptr;
  if (!graph || !graph->isScanned()) {
    Log::Warning("Seeker '{}': path request refused, the scene has no scanned grid graph", name());
    return false;
  }
  // Overwriting the id is what replaces an earlier request: the old id no longer matches in
  // IsWaitingFor.
  pendingId_ = queue->Enqueue(*this, start, end, std::move(callback));
  return true;
}

// An object destroyed this frame still exists until the frame ends; its requests are over already.
bool Seeker::IsWaitingFor(uint64_t id) const {
  return id != 0 && id == pendingId_ && !gameObject().isDestroyPending();
}

void Seeker::Deliver(Path& path, std::function<void(Path&)>& callback) {
  // Cleared before the callback runs, so a callback that calls StartPath keeps its new id.
  pendingId_ = 0;
  Path* previous = heldPath_;
  // Claimed before the previous path is released, so a path delivered twice in a row is not left
  // unclaimed in between.
  path.Claim(this);
  heldPath_ = &path;
  if (previous) previous->Release(this);
  if (callback) callback(path);
}

// The held path stays claimed while disabled; only the pending request ends.
void Seeker::OnDisable() { pendingId_ = 0; }

void Seeker::OnDestroy() {
  pendingId_ = 0;
  if (heldPath_) heldPath_->Release(this);
  heldPath_ = nullptr;
}

INK_REGISTER_COMPONENT(Seeker)

}  // namespace ink
