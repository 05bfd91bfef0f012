#pragma once

namespace ink {

// An engine service attached to one scene (physics, path-finding, tweens, drawing), stepped at
// fixed points of the frame:
//   FixedUpdate calls -> FixedStep -> physics waits      (once per 50 Hz step)
//   Update calls -> AfterUpdate -> routines and delayed calls -> AfterRoutines
//   LateUpdate calls -> Render -> end-of-frame waits -> destruction of what was destroyed
// Systems run in the order they were added; global systems (SceneManager::AddGlobalSystem) run
// after every scene's own in the same phase. All on the main thread.
class SceneSystem {
 public:
  SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;
  virtual ~SceneSystem() = default;

  // After the FixedUpdate calls of a physics step (the physics world steps and reports contacts).
  virtual void FixedStep() {}
  // After the Update calls (path requests are served here).
  virtual void AfterUpdate() {}
  // After routines and delayed calls have run (tweens are stepped here).
  virtual void AfterRoutines() {}
  // After the LateUpdate calls: draw the scene.
  virtual void Render() {}
};

}  // namespace ink
