#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"

namespace ink {

class Behaviour;

// A set of game objects stepped together, with the engine systems that serve them. The scene
// owns its objects; objects are created here and destroyed here, the destruction taking effect at
// the end of the frame (so handlers may destroy anything, even themselves, safely).
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A new active object at the origin, under `parent` or at the root.
  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Destroys the object and its children at the end of this frame, or after `delaySeconds` of
  // scaled time. OnDisable and OnDestroy run then; Refs to them read empty afterwards.
  void Destroy(GameObject& object, float delaySeconds = 0.0f);
  // Removes one component at the end of this frame. The transform cannot be removed.
  void Destroy(Component& component);

  // While a batch is open, new objects wait with Awake and OnEnable until the outermost batch
  // closes, so a template's fields are all set before any of its components wakes.
  class Batch {
   public:
    explicit Batch(Scene& scene);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Closes without waking anything: for a scene that is thrown away unseen.
    void Dismiss() { dismissed_ = true; }

   private:
    Scene& scene_;
    bool dismissed_ = false;
  };

  // The first component of type T on an object active in the hierarchy (any object if asked),
  // in creation order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into `out` (cleared first), for callers that keep one list from frame to frame.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  // The first active object with the name or tag.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> rootObjects() const;
  int objectCount() const;

  // Adds an engine system; systems are stepped in the order they were added. A scene has at most
  // one system of each type: asking again returns the one it has.
  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  template <class T>
  T* GetSystem() const;

  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  // For the frame driver (SceneManager), in this order each frame; see SceneSystem.h.
  void RunStarts();
  void StepFixed();  // FixedUpdate, systems' FixedStep, physics waits: once per physics step
  void StepUpdate();        // Start of new behaviours, Update, systems' AfterUpdate
  void StepRoutines();      // routines and delayed calls, systems' AfterRoutines
  void StepLateUpdate();
  void StepRender();
  void StepEndOfFrame();  // end-of-frame waits, then destruction

 private:
  friend class GameObject;
  friend class Behaviour;

  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object);
  void RefreshEnabledState(Behaviour& behaviour);
  void Wake(GameObject& object);
  // OnEnable, once per enabling; a behaviour that has it may now start.
  void SendEnable(Component& component);
  void NotifyInactive(GameObject& object);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void RunDestroyCallbacks(Component& component);
  void CloseBatch();
  template <class F>
  void ForEachBehaviour(F&& f);
  void ForEachSystem(void (SceneSystem::*hook)());

  std::string name_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // null slots are compacted at the end of the frame
  std::vector<Ref<Behaviour>> pendingStart_;
  bool startsDue_ = false;  // something may have become startable since the last pass
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<GameObject>> batchObjects_;
  int batchDepth_ = 0;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!o || o->isDestroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  for (const auto& o : objects_) {
    if (!o || o->isDestroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    // As GameObject::GetComponents, without a list per object.
    for (const auto& c : o->components()) {
      if (c->destroyPending_) continue;
      if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
  }
}

template <class T, class... Args>
T& Scene::AddSystem(Args&&... args) {
  if (T* existing = GetSystem<T>()) return *existing;
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  systems_.push_back(std::move(system));
  systemTypes_.emplace_back(typeid(T));  // systems_ may grow during a hook; ForEachSystem indexes
  return ref;
}

template <class T>
T* Scene::GetSystem() const {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systemTypes_[i] == typeid(T)) return static_cast<T*>(systems_[i].get());
  }
  return nullptr;
}

}  // namespace ink
