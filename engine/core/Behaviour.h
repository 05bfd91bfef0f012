#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/InvokeHandle.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Routine.h"

namespace ink {

// A component that can be switched on and off and that takes part in the frame: Start, the
// update calls, routines and delayed calls. Game components derive from it.
//
// Per-frame contract (see Component for the rest): Start runs once before the first FixedUpdate
// or Update; FixedUpdate runs each physics step, Update and LateUpdate each frame, all only while
// the behaviour is active and enabled.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Runs OnEnable or OnDisable when this changes whether the behaviour is active and enabled.
  // Routines keep running while disabled; deactivating the object stops them.
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const override;

  // Runs the routine at once up to its first wait; it is stepped by the scene from then on.
  // Refused (returns an empty handle, with a warning) while the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

  // Calls `call` after `delaySeconds` of scaled (or unscaled) time, unless cancelled first or
  // this behaviour is destroyed before then.
  InvokeHandle Invoke(std::function<void()> call, float delaySeconds, TimeMode mode = TimeMode::Scaled);
  void CancelInvoke();

 protected:
  Behaviour() = default;

  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

 private:
  friend class Scene;
  bool enabled_ = true;
  bool started_ = false;
  int sceneIndex_ = -1;  // slot in the scene's list of behaviours
};

}  // namespace ink
