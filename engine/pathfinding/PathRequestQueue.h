#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vector2.h"
#include "engine/pathfinding/PathFinder.h"

namespace ink {

class GridGraph;
class Path;
class Scene;
class Seeker;

// The path-finding service of one scene: queues the seekers' requests and serves them after the
// Update calls of the next frame, in the order they were made, calling back on the main thread.
// Owns the pool of Path objects and the search state, so serving allocates nothing once warm.
class PathRequestQueue final : public SceneSystem {
 public:
  // The scene's queue, added on first use: by the first grid graph enabled in the scene. Adding
  // a system from inside another system's hook is not safe, so the scene's graph should be
  // enabled when the scene is assembled, not first from a contact callback.
  static PathRequestQueue& Of(Scene& scene);
  // Out of line, where Path is complete: clang instantiates the pool's deleter wherever the
  // queue is made.
  ~PathRequestQueue() override;

  // Serves every request made before this frame.
  void AfterUpdate() override;

  // The first enabled graph of the scene (in the order they were enabled), or null.
  GridGraph* graph() const;
  void AddGraph(GridGraph& graph);
  void RemoveGraph(GridGraph& graph);

  // Queues a request for the seeker and returns its id (never 0). The request is served only if
  // the seeker still exists and still waits for this id then.
  uint64_t Enqueue(Seeker& seeker, Vector2 start, Vector2 end, std::function<void(Path&)> callback);
  // Path objects made so far; stays flat once the pool covers the paths held at once.
  int pathPoolSize() const { return static_cast<int>(paths_.size()); }

 private:
  struct Request {
    uint64_t id = 0;
    int frame = 0;
    Ref<Seeker> seeker;
    Vector2 start;
    Vector2 end;
    std::function<void(Path&)> callback;
  };

  Path& AcquirePath();
  void Serve(Request& request);

  std::vector<Ref<GridGraph>> graphs_;
  std::vector<Request> queue_;
  std::vector<std::unique_ptr<Path>> paths_;
  PathFinder finder_;
  std::string error_;
  uint64_t nextId_ = 1;
};

}  // namespace ink
