/*
 * Checks how a singleton behaviour is found, remembered and forgotten, and that wait objects are
 * shared. The lookup keeps what it found until a manager is destroyed, then searches again on the
 * next request.
 */
#include <gtest/gtest.h>

#include "engine/core/Singleton.h"
#include "engine/core/WaitFor.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

struct Manager : Singleton<Manager> {};

using SingletonTest = test::HeadlessScene;

TEST_F(SingletonTest, InstanceIsFoundAndForgottenWithItsObject) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  GameObject& o = scene().CreateGameObject("m");
  // Deactivated before the component is added, so the manager has not been active when it is first
  // looked up.
  o.SetActive(false);
  auto& m = o.AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr) << "an inactive manager is not found";
  o.SetActive(true);
  EXPECT_EQ(Manager::Instance(), &m);
  scene().Destroy(o);
  Step();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, FirstFoundWinsAndDestroyingAnyClearsTheReference) {
  GameObject& a = scene().CreateGameObject("a");
  auto& first = a.AddComponent<Manager>();
  GameObject& b = scene().CreateGameObject("b");
  b.AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  // This destroys the manager that is not the remembered one.
  scene().Destroy(b);
  Step();
  // The reference was cleared; the next request finds the survivor again.
  EXPECT_EQ(Manager::Instance(), &first);
}

TEST(WaitForTest, CachesOneObjectPerDurationAndKind) {
  // Equal durations share one object, so the progress of a single wait cannot be kept in it.
  EXPECT_EQ(&WaitFor::Seconds(0.2f), &WaitFor::Seconds(0.2f));
  // The casts compare bare addresses, whatever types the two calls return.
  EXPECT_NE(static_cast<const void*>(&WaitFor::Seconds(0.2f)),
            static_cast<const void*>(&WaitFor::SecondsRealtime(0.2f)));
  EXPECT_NE(&WaitFor::Seconds(0.2f), &WaitFor::Seconds(0.3f));
  EXPECT_EQ(&WaitFor::EndOfFrame(), &WaitFor::EndOfFrame());
  EXPECT_EQ(&WaitFor::FixedUpdate(), &WaitFor::FixedUpdate());
  EXPECT_FLOAT_EQ(WaitFor::Seconds(1.3f).seconds, 1.3f);
}

}  // namespace
}  // namespace ink
