/*
 * Hands out objects by moving an index through a list and takes them back by setting that index to
 * zero. Take drops the entries of destroyed objects before it picks one; ReturnAll skips them and
 * leaves them in the list.
 */
#include "game/session/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ink {

GameObject* ObjectPool::Take(const Prefab& prefab, Transform& parent, const Vector3* spawnLocal) {
  // Objects destroyed with a level are gone from the pool for good.
  std::erase_if(objects_, [](const Ref<GameObject>& o) { return !o; });
  // Dropped entries can leave the index past the end: at index 5 with three of five objects gone,
  // it falls to 2 and a new object is made.
  if (index_ > count()) index_ = count();
  if (index_ == count()) {
    GameObject* made = prefab.Instantiate(parent.scene(), &parent);
    if (!made) return nullptr;
    // Only a new object is placed here; a reused one keeps the pose that ReturnAll gave it.
    if (spawnLocal) {
      made->transform().SetLocalPosition(*spawnLocal);
      made->transform().SetLocalRotation(0.0f);
    }
    objects_.emplace_back(made);
  }
  return objects_[static_cast<size_t>(index_++)].get();
}

void ObjectPool::ReturnAll(Transform& parent, Vector3 restPosition, const std::function<void(GameObject&)>& reset) {
  index_ = 0;
  for (auto& ref : objects_) {
    GameObject* o = ref.get();
    if (!o) continue;
    o->transform().SetParent(&parent);
    o->transform().SetPositionAndRotation(restPosition, 0.0f);
    if (reset) reset(*o);
    o->SetActive(false);
  }
}

}  // namespace ink
