/*
 * Carries a scene's objects from creation through waking, starting and the per-frame callbacks to
 * their destruction. A component added to an active object wakes at once; one added while its
 * object is inactive or held in a batch waits for Wake. Behaviours are also put on a waiting list,
 * from which RunStarts calls Start once they are awake and enabled. An undelayed Destroy only
 * marks and queues its target, and FlushDestroyed tears it down at the end of the frame. Teardown
 * leaves null slots in the object and behaviour lists, so indices stay valid until the final
 * compaction.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Check.h"

namespace ink {

namespace {

// The object and its descendants, parents before children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Routines first (their frames may hold handles into the objects), then the objects with their
  // callbacks, then the systems those callbacks unregister from.
  routines_.Clear();
  for (GameObject* root : rootObjects()) {
    if (!root->isDestroyPending()) DestroyNow(*root);
  }
  // Reaches the objects the first pass skipped because Destroy had already marked them; slots
  // emptied along with a parent are null by now.
  for (auto& o : objects_) {
    if (o) DestroyNow(*o);
  }
  objects_.clear();
  systems_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // The position in objects_, by which DestroyNow finds the slot to empty; FlushDestroyed
  // renumbers it after compacting.
  object.sceneIndex_ = static_cast<int>(objects_.size()) - 1;
  if (batchDepth_ > 0) {
    // Set before SetParent, so that an activity change reported during parenting is ignored by
    // OnActiveChanged and the object sleeps until CloseBatch.
    object.constructing_ = true;
    batchObjects_.emplace_back(&object);
  }
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    // The Ref reads empty if the object is gone before the delay is over, and the call then does
    // nothing. Otherwise it enters Destroy again without a delay and takes the path below.
    Ref<GameObject> target(&object);
    invokes_.Schedule(object, delaySeconds, TimeMode::Scaled, [this, target] {
      if (GameObject* o = target.get()) Destroy(*o);
    });
    return;
  }
  if (object.destroyPending_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked now, so lookups skip it for the rest of the frame, but only the
  // top object is queued because DestroyNow takes the children with it.
  for (GameObject* o : subtree) o->destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  INK_CHECK(&component != &component.transform());
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyQueue_.emplace_back(&component);
}

Scene::Batch::Batch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }

Scene::Batch::~Batch() {
  // With two nested batches the depth goes from 2 to 1 to 0: the inner one returns here, and the
  // outermost alone decides between waking and dismissing.
  if (--scene_.batchDepth_ > 0) return;
  if (dismissed_) {
    scene_.batchObjects_.clear();  // they stay asleep until the scene goes
  } else {
    scene_.CloseBatch();
  }
}

void Scene::CloseBatch() {
  // Taken out of the member first, because an Awake below may open a batch of its own and fill
  // batchObjects_ again.
  std::vector<Ref<GameObject>> created = std::move(batchObjects_);
  batchObjects_.clear();
  // Every object leaves construction before the first one wakes; otherwise an Awake that activates
  // a later object of the batch, or adds a component to it, would be ignored.
  for (auto& ref : created) {
    if (GameObject* o = ref.get()) o->constructing_ = false;
  }
  for (auto& ref : created) {
    // Looked up again for each object, since the Awake of an earlier one may have destroyed or
    // deactivated it.
    GameObject* o = ref.get();
    if (o && o->activeInHierarchy() && !o->isDestroyPending()) Wake(*o);
  }
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && !o->isDestroyPending() && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && !o->isDestroyPending() && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->isDestroyPending() && o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

// Falls as soon as Destroy marks an object, not when the object is freed; inactive objects are
// counted.
int Scene::objectCount() const {
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                        [](const auto& o) { return o && !o->isDestroyPending(); }));
}

void Scene::OnComponentAdded(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    // Registration happens even if the object is asleep, since Wake does not add behaviours to
    // these lists later.
    b->sceneIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    pendingStart_.emplace_back(b);
  }
  GameObject& object = component.gameObject();
  if (object.constructing_ || !object.activeInHierarchy()) return;
  component.awoken_ = true;
  component.Awake();
  // Awake may already have toggled the component and had OnEnable sent through
  // RefreshEnabledState; the enabledNotified_ test keeps it from being sent twice.
  if (!component.destroyPending_ && component.isActiveAndEnabled() && !component.enabledNotified_) {
    SendEnable(component);
  }
}

void Scene::SendEnable(Component& component) {
  // Set before the callback, so that a behaviour disabling itself inside OnEnable is seen as
  // enabled by RefreshEnabledState and gets its OnDisable.
  component.enabledNotified_ = true;
  startsDue_ = true;
  component.OnEnable();
}

void Scene::Wake(GameObject& object) {
  // Index loop: a callback may add components to the object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyPending_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (!object.activeInHierarchy()) return;  // Awake deactivated its own object
    if (c.isActiveAndEnabled() && !c.enabledNotified_) SendEnable(c);
  }
}

void Scene::NotifyInactive(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enabledNotified_) {
      c.enabledNotified_ = false;
      c.OnDisable();
    }
    // Routines stop even for a behaviour that was already disabled, because disabling alone, in
    // RefreshEnabledState, leaves them running.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.StopAll(*b);
  }
}

void Scene::OnActiveChanged(GameObject& object) {
  if (object.constructing_) return;
  if (object.activeInHierarchy()) {
    Wake(object);
  } else {
    NotifyInactive(object);
  }
}

void Scene::RefreshEnabledState(Behaviour& behaviour) {
  // Before Awake there is nothing to report: Wake reads the enabled state itself when the object's
  // turn comes.
  if (behaviour.gameObject().constructing_ || !behaviour.awoken_) return;
  if (behaviour.isActiveAndEnabled() && !behaviour.enabledNotified_) {
    SendEnable(behaviour);
  } else if (!behaviour.isActiveAndEnabled() && behaviour.enabledNotified_) {
    behaviour.enabledNotified_ = false;
    behaviour.OnDisable();
  }
}

void Scene::ForEachSystem(void (SceneSystem::*hook)()) {
  // A hook may add a system (the first graph of a scene adds its path queue); index, don't iterate.
  for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*hook)();
}

template <class F>
void Scene::ForEachBehaviour(F&& f) {
  // Behaviours added during the pass have not started; they join the next pass.
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read by index each time, as a callback may grow the vector and move its storage; a null slot
    // is a behaviour destroyed but not yet compacted away.
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && !b->destroyPending_ && b->isActiveAndEnabled()) f(*b);
  }
}

void Scene::RunStarts() {
  // A behaviour can only start once it has been enabled: with no enabling since the last pass,
  // the waiting list would come back unchanged.
  if (!startsDue_) return;
  // Cleared before the loop, so that an OnEnable sent from inside a Start sets it again and the
  // next pass looks at the list.
  startsDue_ = false;
  // Start may create objects whose Start must run before their first update too.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Behaviour>> pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Ref<Behaviour>> waiting;
    for (auto& ref : pending) {
      Behaviour* b = ref.get();
      if (!b || b->started_ || b->destroyPending_) continue;
      // Asleep or disabled behaviours go back on the list instead of being dropped, so they can
      // start whenever they are enabled later.
      if (!b->awoken_ || !b->isActiveAndEnabled()) {
        waiting.push_back(ref);
        continue;
      }
      b->started_ = true;
      b->Start();
    }
    // Another round is worth running only if a Start added behaviours. If A's Start creates B,
    // round 0 starts A and round 1 starts B; a list holding only waiting entries ends the loop.
    bool grew = !pendingStart_.empty();
    pendingStart_.insert(pendingStart_.end(), waiting.begin(), waiting.end());
    if (!grew) break;
  }
}

void Scene::StepFixed() {
  // Checked in every physics step, so that a behaviour created in one step can start before its
  // first FixedUpdate in the next.
  RunStarts();
  ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
  ForEachSystem(&SceneSystem::FixedStep);
  routines_.Resume(RoutineScheduler::Phase::FixedUpdate);
}

void Scene::StepUpdate() {
  RunStarts();
  ForEachBehaviour([](Behaviour& b) { b.Update(); });
  ForEachSystem(&SceneSystem::AfterUpdate);
}

void Scene::StepRoutines() {
  routines_.Resume(RoutineScheduler::Phase::Frame);
  invokes_.Run();
  ForEachSystem(&SceneSystem::AfterRoutines);
}

void Scene::StepLateUpdate() { ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); }); }

void Scene::StepRender() {
  ForEachSystem(&SceneSystem::Render);
}

void Scene::StepEndOfFrame() {
  // Resumed before the flush, so these routines can still reach objects destroyed this frame, and
  // what they destroy goes in the same flush.
  routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
  FlushDestroyed();
}

void Scene::FlushDestroyed() {
  // Slots are only emptied by what the queue destroys: nothing queued, nothing to compact.
  if (destroyQueue_.empty()) return;
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Object* target = ref.get();
      // An entry may have died with an earlier one: if an object is queued and then one of its
      // components, the object's teardown frees both.
      if (!target) continue;
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
      }
    }
  }
  std::erase(objects_, nullptr);
  // Compaction shifts later entries down: with slots 0, 1 and 2 and slot 1 emptied, the object at
  // 2 moves to 1 and must record that before its slot is next looked up.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = static_cast<int>(i);
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->sceneIndex_ = static_cast<int>(i);
}

// The order matters: OnDisable comes first, then routines and delayed calls are cancelled, and
// OnDestroy comes last. A component that never had Awake gets no OnDestroy, and clearing awoken_
// prevents a second one.
void Scene::RunDestroyCallbacks(Component& component) {
  if (component.enabledNotified_) {
    component.enabledNotified_ = false;
    component.OnDisable();
  }
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    routines_.StopAll(*b);
    if (b->sceneIndex_ >= 0) behaviours_[static_cast<size_t>(b->sceneIndex_)] = nullptr;
    b->sceneIndex_ = -1;
  }
  invokes_.CancelAll(component);
  if (component.awoken_) {
    component.awoken_ = false;
    component.OnDestroy();
  }
}

void Scene::DestroyComponentNow(Component& component) {
  RunDestroyCallbacks(component);
  auto& list = component.gameObject().components_;
  // Searched for only after the callbacks, which may have added components and moved the list;
  // erasing the entry frees the component.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    // Needed for callers that did not come through Destroy, such as the scene's destructor; it
    // also makes a Destroy call from a callback on this object return early.
    o->destroyPending_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) RunDestroyCallbacks(*o->components_[i]);
    invokes_.CancelAll(*o);
  }
  // Leave the parent without re-evaluating activity: nothing here may wake up again.
  object.transform().Detach();
  // Children before parents, so each transform leaves a parent that still exists.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    // Emptied rather than erased, because the sceneIndex_ of the other objects must stay valid
    // until FlushDestroyed compacts the list.
    objects_[static_cast<size_t>((*it)->sceneIndex_)].reset();
  }
}

}  // namespace ink
