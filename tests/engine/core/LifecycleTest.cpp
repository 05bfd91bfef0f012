/*
 * Pins down the order in which a scene calls its behaviours, from creation through frames to
 * destruction. A recording behaviour appends each call to one shared journal, and the tests step
 * the scene and compare what was written since they last took the journal. Waking and enabling
 * happen at once, starting waits for the next pass over the scene, and destruction waits for the
 * end of the frame. The later tests cover changes made from inside a frame, batched creation and
 * references to destroyed objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

std::vector<std::string> journal;

// Writes every lifecycle call it receives, prefixed with its object's name.
class Recorder : public Behaviour {
 public:
  // Runs inside Update, after the call is journalled, so a test can create or destroy objects in
  // the middle of a frame.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal.push_back(name() + "." + what); }
};

class LifecycleTest : public test::HeadlessScene {
 protected:
  // The journal outlives each test, so entries left by an earlier one are dropped before the body
  // runs.
  void SetUp() override {
    HeadlessScene::SetUp();
    journal.clear();
  }
  // Empties the journal as it returns it, so each expectation sees only the calls made since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, CallsArriveInFrameOrder) {
  GameObject& a = scene().CreateGameObject("a");
  a.AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));

  // The first frame of 1/60 s is not yet a whole 50 Hz step.
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
  // Two frames add up to 0.033 s, enough for one 0.02 s step. The 0.013 s left over plus the next
  // frame makes 0.03 s, which is why the third frame has one step too.
  Step();
  EXPECT_EQ(Take(), (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  // The object still receives its full last frame; OnDisable and OnDestroy come after LateUpdate.
  scene().Destroy(a);
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  Step();
  EXPECT_EQ(Take(), (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzWhateverTheFrameRate) {
  auto& r = scene().CreateGameObject("a").AddComponent<Recorder>();
  (void)r;
  StepSeconds(1.0f);
  auto calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 50);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 60);
}

TEST_F(LifecycleTest, ActivationRunsEnableAndDisableThroughTheHierarchy) {
  GameObject& parent = scene().CreateGameObject("p");
  GameObject& child = scene().CreateGameObject("c", &parent.transform());
  parent.SetActive(false);
  child.AddComponent<Recorder>();
  EXPECT_TRUE(Take().empty()) << "Awake waits until the object is first active";

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(child.activeInHierarchy());

  child.SetActive(false);
  // The child is already inactive, so switching off the parent must not bring a second OnDisable.
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Journal{"c.OnDisable"}));
  child.SetActive(true);
  EXPECT_FALSE(child.activeInHierarchy()) << "an inactive parent keeps the child out";
  EXPECT_TRUE(Take().empty());
  // Awake is not repeated: it runs once, on first activation, while OnEnable runs at each return.
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesAndStartsWhenEnabled) {
  auto& r = scene().CreateGameObject("a").AddComponent<Recorder>();
  r.SetEnabled(false);
  // Discards the calls from creation and disabling, so that the three frames below must add
  // nothing.
  Take();
  Step(3);
  EXPECT_TRUE(Take().empty());
  r.SetEnabled(true);
  // Start was held back while the behaviour was disabled and now comes ahead of the fixed step.
  // The fixed clock kept counting meanwhile, so this fourth frame has a step due.
  Step();
  EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartOnTheNextPass) {
  auto& spawner = scene().CreateGameObject("s").AddComponent<Recorder>();
  bool spawned = false;
  spawner.onUpdate = [&](Recorder& self) {
    // Update runs again in the second frame, where another spawn would add calls to the journal.
    if (spawned) return;
    spawned = true;
    self.scene().CreateGameObject("n").AddComponent<Recorder>();
  };
  Take();
  Step();
  auto calls = Take();
  // The new object wakes inside the spawner's Update, yet it is also left out of this frame's
  // LateUpdate.
  EXPECT_EQ(calls, (Journal{"s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}))
      << "a new behaviour gets no update before its Start";
  Step();
  calls = Take();
  EXPECT_EQ(calls[0], "n.Start");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAtTheEndOfTheFrame) {
  GameObject& parent = scene().CreateGameObject("p");
  GameObject& child = scene().CreateGameObject("c", &parent.transform());
  auto& r = child.AddComponent<Recorder>();
  Ref<Recorder> ref(&r);
  Ref<GameObject> childRef(&child);
  scene().Destroy(parent);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(scene().Find("c"), nullptr) << "but no longer found";
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene().objectCount(), 0);
}

TEST_F(LifecycleTest, HandlersMayDestroyThemselvesAndOthersMidFrame) {
  auto& a = scene().CreateGameObject("a").AddComponent<Recorder>();
  auto& b = scene().CreateGameObject("b").AddComponent<Recorder>();
  Ref<Recorder> bRef(&b);
  a.onUpdate = [&](Recorder& self) {
    // The handler goes on using self after this call, which works because destruction is deferred
    // to the end of the frame.
    self.scene().Destroy(self.gameObject());
    if (auto* other = bRef.get()) self.scene().Destroy(other->gameObject());
  };
  Step();
  EXPECT_FALSE(bRef);
  EXPECT_EQ(scene().objectCount(), 0);
}

TEST_F(LifecycleTest, BatchWakesATemplateOnlyWhenItIsComplete) {
  int seenValue = -1;
  struct Reader : Behaviour {
    int value = 0;
    int* seen = nullptr;
    void Awake() override { *seen = value; }
  };
  {
    // Without the batch, Awake would run inside AddComponent, while the seen pointer is still null
    // and the value still 0. Leaving the scope is what wakes the object.
    Scene::Batch batch(scene());
    GameObject& o = scene().CreateGameObject("t");
    auto& reader = o.AddComponent<Reader>();
    reader.seen = &seenValue;
    reader.value = 7;  // a field set by the loader after the component was added
    EXPECT_EQ(seenValue, -1);
  }
  EXPECT_EQ(seenValue, 7);
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestroyAndComparesByTarget) {
  GameObject& o = scene().CreateGameObject("o");
  Ref<GameObject> a(&o);
  // A reference to a component has to empty along with the object that owns it, as does the copy
  // made below.
  Ref<Transform> t(&o.transform());
  Ref<GameObject> b = a;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.get(), &o);
  scene().Destroy(o);
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(t);
  EXPECT_EQ(b.get(), nullptr);
  EXPECT_TRUE(a == nullptr);
}

}  // namespace
}  // namespace ink
