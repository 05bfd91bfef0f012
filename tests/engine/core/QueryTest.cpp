/*
 * Checks how components and objects are looked up: through the hierarchy, by interface, and across
 * the scene by type, name or tag. Lookups skip inactive objects unless told to include them, and
 * skip a destroyed component at once even though its removal waits for the frame's end.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

struct Marker : Behaviour {};
struct Other : Behaviour {};
// Deliberately not a component, so finding it shows that lookups work on any base class of a
// behaviour.
struct Speaker {
  virtual ~Speaker() = default;
  virtual int Say() = 0;
};
struct Talker : Behaviour, Speaker {
  int Say() override { return 42; }
};

using QueryTest = test::HeadlessScene;

TEST_F(QueryTest, ComponentLookupsFollowTheHierarchy) {
  GameObject& root = scene().CreateGameObject("root");
  GameObject& mid = scene().CreateGameObject("mid", &root.transform());
  GameObject& leaf = scene().CreateGameObject("leaf", &mid.transform());
  auto& leafMarker = leaf.AddComponent<Marker>();
  auto& rootOther = root.AddComponent<Other>();

  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &leafMarker);
  EXPECT_EQ(leaf.GetComponentInParent<Other>(), &rootOther);
  EXPECT_EQ(mid.GetComponent<Marker>(), nullptr);

  // The leaf's own active flag is untouched; an inactive ancestor is enough to hide it from the
  // default search.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &leafMarker);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_TRUE(root.GetComponentsInChildren<Marker>().empty());
}

TEST_F(QueryTest, InterfacesAreFoundAndReferenced) {
  GameObject& o = scene().CreateGameObject("o");
  o.AddComponent<Talker>();
  Speaker* speaker = o.GetComponent<Speaker>();
  ASSERT_NE(speaker, nullptr);
  // The reference is made from the interface pointer alone and must still notice when the object
  // behind it is destroyed.
  Ref<Speaker> ref(speaker);
  EXPECT_EQ(ref->Say(), 42);
  scene().Destroy(o);
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(QueryTest, SceneFindsFirstActiveByTypeNameAndTag) {
  GameObject& a = scene().CreateGameObject("a");
  GameObject& b = scene().CreateGameObject("b");
  a.AddComponent<Marker>();
  auto& second = b.AddComponent<Marker>();
  b.SetTag("Bee");
  // The first object made is now inactive, so the searches have to pass over it and settle on the
  // second.
  a.SetActive(false);
  EXPECT_EQ(scene().FindObjectOfType<Marker>(), &second);
  EXPECT_EQ(SceneManager::FindObjectOfType<Marker>(), &second);
  EXPECT_EQ(scene().FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(scene().Find("a"), nullptr);
  EXPECT_EQ(scene().Find("b"), &b);
  EXPECT_EQ(scene().FindWithTag("Bee"), &b);
  EXPECT_EQ(scene().FindGameObjectsWithTag("Wumble").size(), 0u);
}

TEST_F(QueryTest, DestroyedComponentIsNoLongerFound) {
  GameObject& o = scene().CreateGameObject("o");
  auto& m = o.AddComponent<Marker>();
  // Only the component is destroyed here. The lookup misses it immediately, but the object's
  // component list is checked after a step, when the removal has taken place.
  scene().Destroy(m);
  EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
  Step();
  EXPECT_EQ(o.components().size(), 1u) << "only the transform is left";
}

}  // namespace
}  // namespace ink
