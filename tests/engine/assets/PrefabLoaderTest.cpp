/*
 * Checks how PrefabLoader turns JSON into a tree of objects: templates and their overrides,
 * references by id, refusal of faulty or oversized input, and limits on values. Two components
 * registered here give the JSON something to fill, and their Reflect methods decide which field
 * names it may use. The fixture points the loader at a sandbox folder and installs a Tint
 * converter and a layer resolver before each test. A test then loads JSON text through Load, or a
 * written file through PrefabLoader::Instantiate, and looks at the tree in the scene or at the
 * LoadError.
 */
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/assets/FieldLimits.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "tests/support/AssetsSandbox.h"
#include "tests/support/HeadlessScene.h"

namespace ink {

enum class Kind { Plain = 0, Mirrored = 1 };
inline constexpr EnumEntry kKindNames[] = {{0, "Plain"}, {1, "Mirrored"}};
// The argument's value is unused: its type alone selects this overload, so the function has to
// live in the namespace of Kind to be found through it.
constexpr std::span<const EnumEntry> EnumNames(Kind) { return kKindNames; }

// A module type that files spell as a text.
struct Tint {
  std::string name;
};
// A specialization must be declared before the first use that would instantiate the general
// template, so it stands ahead of TestHive::Reflect, which passes a Tint.
template <>
inline constexpr bool kCustomField<Tint> = true;

namespace {

// A plain struct rather than a component: it is reflected as an element of TestHive's list, so a
// fault inside it is reported with its index, as in costs[1].coins.
struct Cost {
  int coins = 0;
  bool ads = false;
  void Reflect(FieldVisitor& v) {
    v.Field("coins", coins);
    v.Field("ads", ads);
  }
};

// Holds one field of each sort the loader has to convert: numbers, an enum, references to a
// component and to objects, a list of structs and a type with its own converter.
struct TestHive : Behaviour {
  int numberOfEnemies = 4;
  float speed = 1.0f;
  Kind kind = Kind::Plain;
  Ref<Transform> target;
  std::vector<Ref<GameObject>> friends;
  std::vector<Cost> costs;
  Tint tint;
  // Stays -1 until Awake runs, and afterwards holds the enemy count as Awake saw it. That tells a
  // test both whether Awake ran and whether the file's values were set before it.
  int enemiesAtAwake = -1;
  void Awake() override { enemiesAtAwake = numberOfEnemies; }
  void Reflect(FieldVisitor& v) override {
    v.Field("numberOfEnemies", numberOfEnemies);
    v.Field("speed", speed);
    v.Field("kind", kind);
    v.Field("target", target);
    v.Field("friends", friends);
    v.Field("costs", costs);
    v.Field("tint", tint);
  }
};

struct TestWing : Behaviour {
  float flap = 0.0f;
  void Reflect(FieldVisitor& v) override { v.Field("flap", flap); }
};

}  // namespace

INK_REGISTER_COMPONENT(TestHive)
INK_REGISTER_COMPONENT(TestWing)

namespace {

using nlohmann::json;

class PrefabLoaderTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    assets_.Use();
    // A converter returns an empty text on success and otherwise the message for the error. The
    // type is checked first because get<std::string>() throws on a value that is not a string.
    FieldConverters::Register<Tint>([](const json& v, Tint& t) -> std::string {
      if (!v.is_string()) return "expected a tint name";
      t.name = v.get<std::string>();
      return {};
    });
    // Only "Map" is a known layer here; another name yields nullopt, which the loader reports as
    // an unknown layer.
    FieldConverters::SetLayerResolver([](std::string_view name) -> std::optional<int> {
      if (name == "Map") return 9;
      return std::nullopt;
    });
    // Used on its own, the template's hive targets its own root through the id "self". A file that
    // includes the template can replace the target, as the first test does.
    Write("Templates/Hive", R"({
      "name": "Hive", "tag": "Hive",
      "components": [{"type": "TestHive", "numberOfEnemies": 4, "target": "self"}],
      "id": "self",
      "children": [{"name": "Wing", "position": [0.5, 0], "components": [{"type": "TestWing", "flap": 1.0}]}]
    })");
  }
  void TearDown() override {
    // The resolver is set through a static call and so outlives the fixture; an empty one takes
    // its place so that later tests do not see the "Map" layer.
    FieldConverters::SetLayerResolver({});
    HeadlessScene::TearDown();
  }
  void Write(const std::string& resource, const std::string& text) { assets_.Write(resource, text); }
  // The text stands in for a file: "Level/Level 3" is only the name that errors report.
  // json::parse throws on malformed text, so syntax errors have to be tested through a written
  // file instead.
  GameObject* Load(const std::string& text, LoadError& error) {
    return PrefabLoader::InstantiateJson(json::parse(text), "Level/Level 3", scene(), {}, error);
  }

  test::AssetsSandbox assets_;
};

TEST_F(PrefabLoaderTest, BuildsTreesWithTemplatesOverridesAndReferences) {
  LoadError error;
  GameObject* root = Load(R"({
    "name": "Level 3", "layer": "Map",
    "children": [
      {"id": "girl", "name": "Wumble", "tag": "Wumble", "position": [1, 2], "rotation": 30, "scale": 2},
      {"id": "hive1", "template": "Templates/Hive", "name": "Hive 1", "position": [-2, 5], "scale": [-1, 1],
       "components": [{"type": "TestHive", "numberOfEnemies": 0, "kind": "Mirrored", "target": "girl",
                       "friends": ["girl", "hive1/Wing", null],
                       "costs": [{"coins": 250}, {"ads": true}], "tint": "honey"}],
       "children": [{"name": "Wing", "components": [{"type": "TestWing", "flap": 3.5}]},
                    {"name": "Extra", "active": false}]}
    ]})", error);
  ASSERT_NE(root, nullptr) << error.ToString();
  EXPECT_EQ(root->layer(), 9);
  GameObject* girl = scene().Find("Wumble");
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->tag(), "Wumble");
  EXPECT_FLOAT_EQ(girl->transform().localRotation(), 30.0f);
  // A single number scales x and y and leaves z at 1.
  EXPECT_EQ(girl->transform().localScale(), (Vector3{2, 2, 1}));

  auto* hive = root->GetComponentInChildren<TestHive>();
  ASSERT_NE(hive, nullptr);
  EXPECT_EQ(hive->gameObject().name(), "Hive 1");
  EXPECT_EQ(hive->gameObject().tag(), "Hive") << "kept from the template";
  // The template says 4 and the including file 0. Seeing 0 here means that Awake did not run
  // between the two.
  EXPECT_EQ(hive->enemiesAtAwake, 0) << "Awake runs after the overrides are set";
  EXPECT_EQ(hive->kind, Kind::Mirrored);
  EXPECT_EQ(hive->target.get(), &girl->transform()) << "the including file's reference wins";
  ASSERT_EQ(hive->friends.size(), 3u);
  EXPECT_EQ(hive->friends[0].get(), girl);
  // "hive1/Wing" starts at the object with the id hive1 and goes on by child name.
  EXPECT_EQ(hive->friends[1]->name(), "Wing");
  // A null entry keeps its place in the list as an empty reference, hence the size of 3.
  EXPECT_FALSE(hive->friends[2]);
  ASSERT_EQ(hive->costs.size(), 2u);
  EXPECT_EQ(hive->costs[0].coins, 250);
  EXPECT_TRUE(hive->costs[1].ads);
  EXPECT_EQ(hive->tint.name, "honey");
  EXPECT_EQ(hive->transform().localScale().x, -1.0f);

  auto wings = hive->GetComponentsInChildren<TestWing>(true);
  ASSERT_EQ(wings.size(), 1u) << "the override changed the template's wing, it did not add one";
  EXPECT_FLOAT_EQ(wings[0]->flap, 3.5f);
  // The override entry gives no position, so the template's 0.5 has to survive the merge.
  EXPECT_EQ(wings[0]->transform().localPosition(), (Vector3{0.5f, 0, 0}));
  // The template's Wing and the added Extra: an entry whose name matches no child of the template
  // becomes a new child.
  EXPECT_EQ(hive->transform().childCount(), 2);
}

TEST_F(PrefabLoaderTest, AFaultyFileIsRefusedWithOneMessageAndLeavesNothing) {
  // The object is the path of names from the root, where a nameless object appears as GameObject
  // and a template that cannot be loaded as (template). The message need only contain the given
  // text, while the other columns must match exactly.
  struct Case {
    const char* text;
    const char* object;
    const char* component;
    const char* field;
    const char* message;
  };
  // The large whole numbers are chosen so that cutting them to 32 bits would give a valid value:
  // 4294967300 would become 4, 4294967297 would become 1 (Mirrored) and 4294967305 would become 9
  // (the Map layer). Only a range check before the conversion catches them. 1e39 is likewise
  // beyond what a float can hold.
  const Case cases[] = {
      {R"({"name": "L", "children": [{"name": "H", "components": [{"type": "TestHive", "numberOfEnemies": "four"}]}]})",
       "L/H", "TestHive", "numberOfEnemies", "expected a whole number"},
      {R"({"name": "L", "components": [{"type": "TestHive", "costs": [{"coins": 1}, {"coins": true}]}]})", "L",
       "TestHive", "costs[1].coins", "expected a whole number"},
      {R"({"name": "L", "components": [{"type": "TestHive", "spede": 2}]})", "L", "TestHive", "spede",
       "no such field"},
      {R"({"name": "L", "components": [{"type": "TestHive", "kind": "Sideways"}]})", "L", "TestHive", "kind",
       "expected one of Plain, Mirrored"},
      {R"({"name": "L", "components": [{"type": "TestHive", "target": "nobody"}]})", "L", "TestHive", "target",
       "no object with id 'nobody'"},
      {R"({"name": "L", "components": [{"type": "NoSuchComponent"}]})", "L", "", "", "unknown component type"},
      {R"({"name": "L", "children": [{"template": "Templates/Missing"}]})", "L/(template)", "", "",
       "template 'Templates/Missing'"},
      {R"({"name": "L", "colour": "red"})", "L", "", "", "unknown key \"colour\""},
      {R"({"name": "L", "children": [{"id": "a"}, {"id": "a"}]})", "L/GameObject", "", "", "used twice"},
      {R"({"name": "L", "layer": "Sky"})", "L", "", "", "unknown layer"},
      // Numbers a field cannot hold are refused, not wrapped round or turned into infinity.
      {R"({"name": "L", "components": [{"type": "TestHive", "numberOfEnemies": 4294967300}]})", "L", "TestHive",
       "numberOfEnemies", "from -2147483648 to 2147483647"},
      {R"({"name": "L", "components": [{"type": "TestHive", "speed": 1e39}]})", "L", "TestHive", "speed",
       "within ±3.4e38"},
      {R"({"name": "L", "components": [{"type": "TestHive", "kind": 4294967297}]})", "L", "TestHive", "kind",
       "no value 4294967297"},
      {R"({"name": "L", "layer": 4294967305})", "L", "", "", "unknown layer 4294967305"},
      {R"({"name": "L", "position": [1e39, 0]})", "L", "", "", "\"position\" must be"},
  };
  for (const Case& c : cases) {
    LoadError error;
    EXPECT_EQ(Load(c.text, error), nullptr) << c.text;
    EXPECT_EQ(error.file, "Level/Level 3");
    EXPECT_EQ(error.object, c.object) << c.text;
    EXPECT_EQ(error.component, c.component) << c.text;
    EXPECT_EQ(error.field, c.field) << c.text;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
    // The scene is counted after a frame has run, so objects that were built before the fault was
    // found must be gone by then.
    Step();
    EXPECT_EQ(scene().objectCount(), 0) << c.text;
  }
}

TEST_F(PrefabLoaderTest, ResourcePathsStayInsideTheResourcesFolder) {
  EXPECT_TRUE(Resources::Exists("Templates/Hive"));
  EXPECT_FALSE(Resources::Exists("../Templates/Hive"));
  // Joining an absolute path to a folder with std::filesystem's / drops the folder, so such a name
  // would leave the resources folder if it were joined unchecked.
  EXPECT_TRUE(Resources::FileOf("/etc/passwd").empty());
  EXPECT_EQ(Resources::FileOf("Level/Level 7"), assets_.path() / "resources" / "Level" / "Level 7.json");
  LoadError error;
  EXPECT_EQ(PrefabLoader::Instantiate("Level/Level 404", scene(), {}, error), nullptr);
  EXPECT_NE(error.ToString().find("Level/Level 404"), std::string::npos);
}

TEST_F(PrefabLoaderTest, AnInactiveRootSleepsUntilActivated) {
  LoadError error;
  // The false in the options makes the root inactive from the start, so the components get their
  // values but Awake waits for SetActive(true).
  GameObject* root = PrefabLoader::Instantiate("Templates/Hive", scene(), {nullptr, false}, error);
  ASSERT_NE(root, nullptr) << error.ToString();
  auto* hive = root->GetComponent<TestHive>();
  EXPECT_EQ(hive->enemiesAtAwake, -1);
  root->SetActive(true);
  EXPECT_EQ(hive->enemiesAtAwake, 4);
}

TEST_F(PrefabLoaderTest, NamedEntriesOverrideTheTemplatesChildrenAndComponentsOnceEachInOrder) {
  Write("Templates/Pair", R"({
    "name": "Pair", "id": "pair",
    "components": [{"type": "TestWing", "flap": 1}, {"type": "TestWing", "flap": 2}],
    "children": [{"name": "Leaf", "position": [1, 0]}, {"name": "Leaf", "position": [2, 0]}]
  })");
  LoadError error;
  GameObject* root = Load(R"({
    "name": "L",
    "components": [{"type": "TestHive", "friends": ["pair/Leaf"]}],
    "children": [{"id": "pair", "template": "Templates/Pair",
                  "components": [{"type": "TestWing", "flap": 10}, {"type": "TestWing", "flap": 20},
                                 {"type": "TestWing", "flap": 30}],
                  "children": [{"name": "Leaf", "rotation": 10}, {"name": "Leaf", "rotation": 20},
                               {"name": "Leaf", "rotation": 30}]}]})", error);
  ASSERT_NE(root, nullptr) << error.ToString();
  Transform& pair = *root->transform().GetChild(0);
  auto wings = pair.gameObject().GetComponents<TestWing>();
  ASSERT_EQ(wings.size(), 3u);
  EXPECT_EQ(wings[0]->flap, 10.0f);
  EXPECT_EQ(wings[1]->flap, 20.0f);
  EXPECT_EQ(wings[2]->flap, 30.0f) << "a third entry adds a component";
  ASSERT_EQ(pair.childCount(), 3);
  // Position comes from the template and rotation from the override, which shows that each entry
  // met the intended Leaf although all of them share one name.
  EXPECT_EQ(pair.GetChild(0)->localPosition().x, 1.0f);
  EXPECT_EQ(pair.GetChild(0)->localRotation(), 10.0f);
  EXPECT_EQ(pair.GetChild(1)->localPosition().x, 2.0f);
  EXPECT_EQ(pair.GetChild(1)->localRotation(), 20.0f);
  EXPECT_EQ(pair.GetChild(2)->localRotation(), 30.0f) << "a third entry adds a child";
  auto* hive = root->GetComponent<TestHive>();
  ASSERT_EQ(hive->friends.size(), 1u);
  EXPECT_EQ(hive->friends[0].get(), &pair.GetChild(0)->gameObject()) << "a reference by name takes the first";
}

// Children nested thousands deep overflowed the builder's stack.
TEST_F(PrefabLoaderTest, ObjectsNestAtMost64Deep) {
  // Makes a chain of exactly depth objects: depth - 1 wrappers, each with one child, around a
  // leaf. For 3 that is two objects named n and the leaf.
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth - 1; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth - 1; ++i) text += "]}";
    return text;
  };
  LoadError error;
  EXPECT_NE(Load(nested(64), error), nullptr) << error.ToString();
  for (int depth : {65, 5000}) {
    EXPECT_EQ(Load(nested(depth), error), nullptr);
    EXPECT_EQ(error.message, "children nest deeper than 64 levels") << error.ToString();
    // A path of 64 names has 63 slashes, so the error names the object at level 64 and not the one
    // too deep below it.
    EXPECT_EQ(std::count(error.object.begin(), error.object.end(), '/'), 63) << "the deepest accepted object";
  }
}

// A template's objects count where it is placed.
TEST_F(PrefabLoaderTest, TemplatesCountTowardTheDepthAndTheNumberOfObjects) {
  std::string chain = R"({"name": "c"})";
  // One object wrapped 62 times makes 63 levels. Placed directly under L the chain reaches level
  // 64 and is accepted; with one more object between them it would reach 65.
  for (int i = 0; i < 62; ++i) chain = R"({"name": "c", "children": [)" + chain + "]}";
  Write("Templates/Chain", chain);  // 63 objects deep
  LoadError error;
  EXPECT_NE(Load(R"({"name": "L", "children": [{"template": "Templates/Chain"}]})", error), nullptr)
      << error.ToString();
  EXPECT_EQ(Load(R"({"name": "L", "children": [{"children": [{"template": "Templates/Chain"}]}]})", error), nullptr);
  EXPECT_EQ(error.message, "children nest deeper than 64 levels");

  std::string many = R"({"name": "L", "children": [)";
  // The root counts as well, so 50000 children make 50001 objects, one more than allowed.
  for (int i = 0; i < 50000; ++i) many += i ? ",{}" : "{}";
  EXPECT_EQ(Load(many + "]}", error), nullptr) << "the root and 50000 children";
  EXPECT_EQ(error.message, "the file makes more than 50000 objects");
  Step();
  // The 64 are L and the 63 objects of the chain from the load that succeeded; the two refused
  // loads must add nothing.
  EXPECT_EQ(scene().objectCount(), 64) << "only the first level stays";
}

// Values nested far deeper than the stack allows recursion: the parser and the messages must not
// recurse on them.
TEST_F(PrefabLoaderTest, DeeplyNestedValuesAreRefusedWithoutOverflowingTheStack) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  LoadError error;
  EXPECT_EQ(Load(R"({"name": "L", "components": [{"type": "TestHive", "speed": )" + deep + "}]}", error), nullptr);
  EXPECT_EQ(error.field, "speed");
  // The quoted value is cut to 40 characters, 37 brackets and three dots, so the message stays
  // short however large the value is.
  EXPECT_EQ(error.message, "expected a number, got " + std::string(37, '[') + "...");
  EXPECT_EQ(Load(R"({"name": "L", "layer": )" + deep + "}", error), nullptr);
  EXPECT_NE(error.message.find("unknown layer [[["), std::string::npos) << error.message;
  Write("Level/Deep", deep);
  EXPECT_EQ(PrefabLoader::Instantiate("Level/Deep", scene(), {}, error), nullptr);
  // This text is valid JSON but an array, so it passes the parser and is refused for not being an
  // object.
  EXPECT_EQ(error.message, "an object must be a JSON object");
}

TEST_F(PrefabLoaderTest, UnreadableOrMalformedFilesAreRefusedInOneLine) {
  std::filesystem::path folder = assets_.path() / "resources" / "Level" / "Folder.json";
  std::filesystem::create_directories(folder);
  std::filesystem::path fifo = assets_.path() / "resources" / "Level" / "Pipe.json";
  // Opening a pipe for reading blocks until something opens it for writing. The loader therefore
  // has to look at the kind of file before opening it, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The stray brace is on the third line after two spaces, "children": and [1, which puts it at
  // column 19, the place the message must give.
  Write("Level/Broken", "{\n  \"name\": \"L\",\n  \"children\": [1, }\n");
  const std::pair<const char*, std::string> cases[] = {
      {"Level/Folder", "cannot read " + folder.string() + ": it is a folder, not a file"},
      {"Level/Pipe", "cannot read " + fifo.string() + ": it is not a regular file"},
      {"Level/Broken", "is not valid JSON: line 3, column 19: syntax error"},
  };
  for (const auto& [resource, message] : cases) {
    LoadError error;
    EXPECT_EQ(PrefabLoader::Instantiate(resource, scene(), {}, error), nullptr);
    EXPECT_NE(error.ToString().find(message), std::string::npos) << error.ToString();
  }
}

// Limits set by a module are checked once the tree is placed: the check sees world values.
TEST_F(PrefabLoaderTest, ModuleLimitsRefuseTheFileNamingTheObjectComponentAndField) {
  // The static makes registration happen once per process, even when the test is repeated. The
  // limits are not taken back afterwards, so they also apply to files that later tests load: a
  // scaled flap may not pass 100 nor a world x 5000.
  static const bool registered = [] {
    // A check returns an empty text to accept the component. To refuse it, it returns the message
    // and writes the name of the field at fault into its second argument.
    FieldLimits::Register<TestWing>([](const TestWing& wing, std::string& field) -> std::string {
      float flap = wing.flap * wing.transform().lossyScale().x;
      if (flap <= 100.0f) return {};
      field = "flap";
      return FieldLimits::Beyond("the flap after scaling", flap, 100, "world units");
    });
    FieldLimits::Register<Transform>([](const Transform& t, std::string& field) -> std::string {
      if (t.position().x <= 5000.0f) return {};
      field = "position";
      return "too far right";
    });
    return true;
  }();
  ASSERT_TRUE(registered);
  LoadError error;
  // 50 times the scale of 2 is exactly 100, which is still accepted. The 51 below comes to 102 and
  // is refused, although the field's own value is under the limit.
  EXPECT_NE(Load(R"({"name": "L", "scale": 2, "components": [{"type": "TestWing", "flap": 50}]})", error), nullptr)
      << error.ToString();
  EXPECT_EQ(Load(R"({"name": "L", "scale": 2,
                    "children": [{"template": "Templates/Hive", "components": [{"type": "TestHive"}],
                                  "children": [{"name": "Wing", "components": [{"type": "TestWing", "flap": 51}]}]}]
                   })",
                 error),
            nullptr);
  EXPECT_EQ(error.ToString(),
            "Level/Level 3: object 'L/Hive/Wing', component TestWing, field flap: the flap after scaling is 102 world "
            "units, beyond the limit of 100");
  // The root at x = 3000 passes, but its child's 3000 adds up to a world x of 6000. The error
  // names the child, and for a Transform it leaves out the component.
  EXPECT_EQ(Load(R"({"name": "L", "position": [3000, 0], "children": [{"name": "C", "position": [3000, 0]}]})", error),
            nullptr);
  EXPECT_EQ(error.ToString(), "Level/Level 3: object 'L/C', field position: too far right");
  Step();
  EXPECT_EQ(scene().objectCount(), 1) << "only the first level stays";
}

}  // namespace
}  // namespace ink
