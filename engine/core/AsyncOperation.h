#pragma once

#include <memory>
#include <optional>

#include "engine/core/Scene.h"

namespace ink {

// A scene being loaded in the background of the frames. It is built at the end of the frame it
// was asked for and then waits, fully made but asleep, until activation is allowed; activating it
// unloads the scenes it replaces and wakes its objects.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  ~AsyncOperation() {
    // A scene dropped before activation goes without ever waking.
    if (asleep_) asleep_->Dismiss();
    asleep_.reset();
  }

  // 0 until the scene is built, 0.9 while it waits for activation, 1 once it is active.
  float progress() const { return done_ ? 1.0f : (staged_ ? 0.9f : 0.0f); }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  bool allowActivation_ = true;
  bool done_ = false;
  std::unique_ptr<Scene> staged_;
  std::optional<Scene::Batch> asleep_;  // keeps the built scene's objects from waking early
};

}  // namespace ink
