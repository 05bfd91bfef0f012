#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ink {

class GameObject;
class Transform;

// Objects of one kind handed out in order and all taken back at once. Objects below the index
// are in use, the rest are free; the pool only grows and never destroys what it made.
class ObjectPool {
 public:
  // The next free object, unchanged (still hidden if it was taken back). When every object is in
  // use, a new one is made from `prefab` under `parent`, at `spawnLocal` (or where the template
  // places it). Null, with an error logged, when the template cannot be made.
  GameObject* Take(const Prefab& prefab, Transform& parent, const Vector3* spawnLocal);
  // Takes every object back: each goes under `parent`, to `restPosition` with no rotation, gets
  // `reset` (if any) and is hidden.
  void ReturnAll(Transform& parent, Vector3 restPosition, const std::function<void(GameObject&)>& reset = {});

  int index() const { return index_; }
  int count() const { return static_cast<int>(objects_.size()); }
  GameObject* at(int i) const { return objects_[static_cast<size_t>(i)].get(); }

 private:
  std::vector<Ref<GameObject>> objects_;
  int index_ = 0;
};

}  // namespace ink
