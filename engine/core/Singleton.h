#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace ink {

// Base of the scene-wide managers (GameManager, Drawer, SoundManager, ...): one static reference
// per manager type, found in the loaded scenes on first need.
//
// Instance() returns the stored instance, or looks up the first active T in the loaded scenes
// when none is stored or it was destroyed (null when there is none). Awake stores the lookup, so
// the reference is set before other objects ask; destroying any T clears it. Duplicates are not
// detected: the first one found is the one reached. Subclasses that override Awake or OnDestroy
// call these first.
template <class T>
class Singleton : public Behaviour {
 public:
  // For the length of a call only; never keep the pointer.
  static T* Instance() {
    if (!instance_) instance_ = SceneManager::FindObjectOfType<T>();
    return instance_.get();
  }

 protected:
  void Awake() override { CreateSingleton(); }
  void OnDestroy() override { instance_.reset(); }

  static void CreateSingleton() { instance_ = SceneManager::FindObjectOfType<T>(); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace ink
