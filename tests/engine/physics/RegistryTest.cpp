/*
 * Checks that each listed physics component can be created from its class name and shows the
 * expected fields. ComponentRegistry::Find gives an entry, the entry creates a component, and
 * Reflect passes its fields to the Names visitor. The collected names are compared with the table,
 * and then the kinds of a few special fields are checked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"

namespace ink {
namespace {

struct Names final : FieldVisitor {
  std::vector<std::string> names;
  std::vector<FieldKind> kinds;
  // Appends to both lists on each call, which keeps names[i] and kinds[i] on the same field. The
  // test loop relies on that pairing.
  void Visit(std::string_view name, const FieldRef& field) override {
    names.emplace_back(name);
    kinds.push_back(field.kind());
  }
};

// Level files add these by class name and set these fields by name.
TEST(PhysicsRegistryTest, LevelFilesCanAddEveryPhysicsComponentAndSetItsFields) {
  const std::pair<const char*, std::vector<std::string>> expected[] = {
      {"Rigidbody2D", {"bodyType", "mass", "gravityScale", "drag", "angularDrag", "freezeRotation"}},
      {"BoxCollider2D", {"isTrigger", "offset", "material", "size"}},
      {"CircleCollider2D", {"isTrigger", "offset", "material", "radius"}},
      {"PolygonCollider2D", {"isTrigger", "offset", "material", "paths"}},
      {"EdgeCollider2D", {"isTrigger", "offset", "material", "points"}},
      {"HingeJoint2D",
       {"connectedBody", "anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "enableCollision", "useMotor",
        "motorSpeed", "maxMotorTorque", "useLimits", "lowerAngle", "upperAngle"}},
      {"SurfaceEffector2D", {"speed", "colliderMask"}},
      {"AreaEffector2D", {"forceAngle", "useGlobalAngle", "forceMagnitude", "colliderMask"}},
  };
  for (const auto& [cls, fields] : expected) {
    SCOPED_TRACE(cls);
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(cls);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<Component> component = entry->create();
    Names seen;
    component->Reflect(seen);
    // Compares whole lists, so a missing, extra, renamed or reordered field fails. Adding a field
    // to a component means adding it to the table at the same position.
    EXPECT_EQ(seen.names, fields);
    // Masks are converted by the loader (layer names or bits), body types by name.
    const std::pair<const char*, FieldKind> special[] = {
        {"colliderMask", FieldKind::Custom}, {"bodyType", FieldKind::Enum}, {"connectedBody", FieldKind::Reference},
        {"material", FieldKind::Struct}, {"paths", FieldKind::List}};
    // Only names listed in special have their kind checked; a field such as mass passes through
    // without a comparison.
    for (size_t i = 0; i < seen.names.size(); ++i) {
      for (const auto& [name, kind] : special) {
        if (seen.names[i] == name) {
          EXPECT_EQ(seen.kinds[i], kind) << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ink
