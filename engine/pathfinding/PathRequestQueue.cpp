/*
 * Queues path requests and answers them in order from a later frame's AfterUpdate. Enqueue stamps
 * each request with an id and the current frame; Serve drops it if the seeker is gone or no longer
 * waits for that id. Otherwise it takes a free Path from the pool, runs the finder on the first
 * live graph and delivers the result, failed or not.
 */
#include "engine/pathfinding/PathRequestQueue.h"

#include <algorithm>

#include "engine/core/FrameTimes.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/Seeker.h"

namespace ink {

PathRequestQueue::~PathRequestQueue() = default;

PathRequestQueue& PathRequestQueue::Of(Scene& scene) {
  if (auto* queue = scene.GetSystem<PathRequestQueue>()) return *queue;
  return scene.AddSystem<PathRequestQueue>();
}

GridGraph* PathRequestQueue::graph() const {
  for (const auto& g : graphs_) {
    if (GridGraph* graph = g.get()) return graph;
  }
  return nullptr;
}

void PathRequestQueue::AddGraph(GridGraph& graph) {
  // Removing the graph before appending it prevents duplicates and moves a graph added again to
  // the end. Dead references go at the same time.
  std::erase_if(graphs_, [&](const Ref<GridGraph>& g) { return !g || g.get() == &graph; });
  graphs_.emplace_back(&graph);
}

void PathRequestQueue::RemoveGraph(GridGraph& graph) {
  std::erase_if(graphs_, [&](const Ref<GridGraph>& g) { return !g || g.get() == &graph; });
}

uint64_t PathRequestQueue::Enqueue(Seeker& seeker, Vector2 start, Vector2 end, std::function<void(Path&)> callback) {
  Request& r = queue_.emplace_back();
  r.id = nextId_++;
  r.frame = Time::frameCount();
  r.seeker = &seeker;
  r.start = start;
  r.end = end;
  r.callback = std::move(callback);
  return r.id;
}

Path& PathRequestQueue::AcquirePath() {
  for (auto& path : paths_) {
    if (path->isFree()) return *path;
  }
  return *paths_.emplace_back(std::make_unique<Path>());
}

void PathRequestQueue::AfterUpdate() {
  FrameTimes::Probe probe(FramePart::Paths);
  const int frame = Time::frameCount();
  size_t served = 0;
  // Callbacks may queue new requests (stamped with this frame, so they wait for the next one)
  // and cancel later ones; hence the index loop and the check at each request's turn.
  while (served < queue_.size() && queue_[served].frame < frame) {
    // The request is moved out because a callback may enqueue, and growing queue_ would invalidate
    // a reference into it.
    Request request = std::move(queue_[served]);
    queue_[served].callback = nullptr;
    ++served;
    Serve(request);
  }
  // Frame stamps do not decrease along the queue, so the served requests form a prefix. In frame
  // 8, stamps 7, 7, 8 serve two requests and keep the third.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(served));
}

void PathRequestQueue::Serve(Request& request) {
  Seeker* seeker = request.seeker.get();
  if (!seeker || !seeker->IsWaitingFor(request.id)) return;  // cancelled, replaced, or gone
  Path& path = AcquirePath();
  path.Begin(request.start, request.end);
  GridGraph* g = graph();
  if (!g) {
    path.Fail("no grid graph is enabled in the scene");
  } else if (!finder_.FindPath(*g, request.start, request.end, path.vectorPath, error_)) {
    path.Fail(error_);
  }
  seeker->Deliver(path, request.callback);
  // Cleared only after the callback has returned; a path that nobody has claimed becomes reusable
  // here.
  path.inFlight_ = false;
}

}  // namespace ink
