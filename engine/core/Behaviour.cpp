/*
 * Forwards a behaviour's on/off switch, routines and delayed calls to its scene, which does the
 * bookkeeping, and passes itself along as the owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ink {

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is already stored here, so isActiveAndEnabled() gives the new answer while the scene
  // refreshes.
  scene().RefreshEnabledState(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // Tests the object only, so a disabled behaviour on an active object can still start routines.
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("routine not started: object '{}' is inactive", name());
    return {};
  }
  return scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) { scene().routines().Stop(coroutine); }

void Behaviour::StopAllCoroutines() { scene().routines().StopAll(*this); }

InvokeHandle Behaviour::Invoke(std::function<void()> call, float delaySeconds, TimeMode mode) {
  return scene().invokes().Schedule(*this, delaySeconds, mode, std::move(call));
}

void Behaviour::CancelInvoke() { scene().invokes().CancelAll(*this); }

}  // namespace ink
