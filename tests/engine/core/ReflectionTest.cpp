/*
 * Checks that a component's fields can be listed, read and written by name, and that registered
 * components can be created by name. A component declares its fields to a visitor, and the
 * collector here keeps the handles it receives; writing through a handle changes the component
 * itself, which the tests confirm on the plain members.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "tests/support/HeadlessScene.h"

namespace ink {

enum class Mood { Calm = 0, Scared = 1 };
inline constexpr EnumEntry kMoodNames[] = {{0, "Calm"}, {1, "Scared"}};
// The argument's value is ignored and its type selects the overload. Standing in the same
// namespace as the enum lets argument-dependent lookup find it.
constexpr std::span<const EnumEntry> EnumNames(Mood) { return kMoodNames; }

namespace {

// Declares its own field, so an element of a list can be visited just as a component is.
struct Condition {
  int cost = 0;
  void Reflect(FieldVisitor& v) { v.Field("cost", cost); }
};

struct Hive : Behaviour {
  int numberOfEnemies = 4;
  float speed = 2.0f;
  std::string skin = "skin_1";
  Mood mood = Mood::Calm;
  Ref<Transform> target;
  std::vector<Condition> conditions;
  void Reflect(FieldVisitor& v) override {
    v.Field("numberOfEnemies", numberOfEnemies);
    v.Field("speed", speed);
    v.Field("skin", skin);
    v.Field("mood", mood);
    v.Field("target", target);
    v.Field("conditions", conditions);
  }
};

// Collects the declared fields by name.
struct Collector : FieldVisitor {
  // The handles refer to the visited object's members, so that object has to outlive the
  // collector's use.
  std::vector<std::pair<std::string, FieldRef>> fields;
  void Visit(std::string_view name, const FieldRef& field) override { fields.emplace_back(name, field); }
  const FieldRef& operator[](std::string_view name) const {
    for (auto& [n, f] : fields) {
      if (n == name) return f;
    }
    // A misspelt name fails the test at once instead of yielding some other field.
    throw std::out_of_range(std::string(name));
  }
};

}  // namespace

INK_REGISTER_COMPONENT(Hive)

namespace {

using ReflectionTest = test::HeadlessScene;

TEST_F(ReflectionTest, FieldsAreReadAndWrittenByNameThroughTheirKind) {
  GameObject& o = scene().CreateGameObject("hive");
  GameObject& wumble = scene().CreateGameObject("wumble");
  auto& hive = o.AddComponent<Hive>();
  Collector c;
  hive.Reflect(c);
  ASSERT_EQ(c.fields.size(), 6u);

  EXPECT_EQ(c["numberOfEnemies"].kind(), FieldKind::Int);
  c["numberOfEnemies"].As<int>() = 0;
  c["speed"].As<float>() = 3.5f;
  c["skin"].As<std::string>() = "halloween_boo";
  EXPECT_EQ(c["mood"].kind(), FieldKind::Enum);
  EXPECT_EQ(c["mood"].enumNames()[1].name, std::string("Scared"));
  c["mood"].SetEnum(1);
  // The field holds a Transform but is given a whole object, and the assignment picks that
  // object's transform.
  EXPECT_TRUE(c["target"].AssignReference(&wumble));
  EXPECT_EQ(c["target"].referencedObject(), &wumble);
  // The list starts empty, so it has to grow before element 1 exists. The inner handle points into
  // that element, so it is used before the list could be resized again.
  c["conditions"].ResizeList(2);
  Collector inner;
  c["conditions"].ListElement(1).VisitStruct(inner);
  inner["cost"].As<int>() = 250;

  EXPECT_EQ(hive.numberOfEnemies, 0);
  EXPECT_FLOAT_EQ(hive.speed, 3.5f);
  EXPECT_EQ(hive.skin, "halloween_boo");
  EXPECT_EQ(hive.mood, Mood::Scared);
  EXPECT_EQ(hive.target.get(), &wumble.transform());
  ASSERT_EQ(hive.conditions.size(), 2u);
  EXPECT_EQ(hive.conditions[1].cost, 250);
}

TEST_F(ReflectionTest, AReferenceToAnObjectWithoutTheComponentIsRefused) {
  struct Needy : Behaviour {
    Ref<Hive> hive;
    void Reflect(FieldVisitor& v) override { v.Field("hive", hive); }
  };
  GameObject& o = scene().CreateGameObject("o");
  auto& needy = o.AddComponent<Needy>();
  Collector c;
  needy.Reflect(c);
  // The object carries a Needy but no Hive, so the assignment is refused and the field stays
  // empty.
  EXPECT_FALSE(c["hive"].AssignReference(&o));
  EXPECT_FALSE(needy.hive);
  EXPECT_TRUE(c["hive"].AssignReference(nullptr)) << "an empty reference is always allowed";
}

TEST_F(ReflectionTest, RegisteredClassesAreMadeByName) {
  const auto* entry = ComponentRegistry::Find("Hive");
  ASSERT_NE(entry, nullptr);
  GameObject& o = scene().CreateGameObject("o");
  // The registry entry only makes the component; adding it to an object is a separate step.
  Component& made = o.AddComponent(entry->create());
  EXPECT_NE(dynamic_cast<Hive*>(&made), nullptr);
  EXPECT_EQ(ComponentRegistry::NameOf(made), "Hive");
  EXPECT_EQ(ComponentRegistry::Find("NoSuchThing"), nullptr);
}

}  // namespace
}  // namespace ink
