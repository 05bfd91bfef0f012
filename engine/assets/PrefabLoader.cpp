/*
 * Turns a JSON document into a tree of scene objects, or into nothing. The three entry points meet
 * in InstantiateJson, which builds the tree, fills the references between objects, then checks
 * field limits; a fault at any step destroys what was made. TreeBuilder recurses through Build,
 * Merge and ApplyChildren, with BuildTemplate loading another file and then merging the including
 * node over its root. Order matters: references need the finished tree, and all of it must happen
 * before the scene batch closes.
 */
#include "engine/assets/PrefabLoader.h"

#include <deque>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/assets/FieldLimits.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectScope.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace ink {

namespace {

using nlohmann::json;

constexpr int kMaxTemplateDepth = 16;  // deeper nesting is a template that contains itself
// Objects from a file's root down, template instances' own objects included. The builder recurses
// once per level, so this bounds its stack; no level needs more than a handful.
constexpr int kMaxObjectDepth = 64;
// Objects one file may make, template instances' included: every object costs memory and time
// each frame, and a few megabytes of "{}" would otherwise make a million.
constexpr size_t kMaxObjects = 50000;

// A single number n gives (n, n, 1), which suits a scale; [x, y] gives z = 0, which suits a
// position. ApplyTransform handles the cases that don't fit: it refuses a lone number as position
// and sets z to 1 for a two-number scale.
std::optional<Vector3> ReadVector(const json& v) {
  if (auto n = FieldReader::Number(v)) return Vector3{*n, *n, 1.0f};
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
  for (const auto& e : v) {
    if (!FieldReader::Number(e)) return std::nullopt;
  }
  return Vector3{*FieldReader::Number(v[0]), *FieldReader::Number(v[1]),
                 v.size() == 3 ? *FieldReader::Number(v[2]) : 0.0f};
}

// What a template gave an object (children, components) that the file's entries may still
// override, each at most once, first come first served, found by name in constant time.
template <class T>
class Overridable {
 public:
  void Add(const std::string& name, T& item) { byName_[name].push_back(&item); }
  // Null means no item of this name is left, and the caller then makes a new one. The items are
  // borrowed pointers, so they must outlive this object.
  T* Take(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end() || it->second.empty()) return nullptr;
    T* item = it->second.front();
    it->second.pop_front();
    return item;
  }

 private:
  std::unordered_map<std::string, std::deque<T*>> byName_;
};

// Builds one file's tree; keeps the first fault it meets.
class TreeBuilder {
 public:
  TreeBuilder(Scene& scene, std::string file, LoadError& error) : scene_(scene), file_(std::move(file)), error_(error) {}

  GameObject* Build(const json& node, Transform* parent, ObjectScope& scope, const std::string& parentPath,
                    int depth);
  // Runs every module's limits on what was built; false with the error set at the first fault.
  bool CheckLimits(const GameObject& root);
  // Takes away everything built so far; it never woke, as the batch is still open.
  void DiscardAll() {
    // Also reaches objects whose build failed halfway, since Build records each one before filling
    // it in. The null test passes over objects that are already gone.
    for (auto& ref : created_) {
      if (GameObject* o = ref.get()) scene_.Destroy(*o);
    }
  }

 private:
  // Leaves component and field alone, so ApplyComponents can add them afterwards. The constant
  // false lets callers fail and return in one statement.
  bool Fail(const std::string& object, std::string message) {
    error_.file = file_;
    error_.object = object;
    error_.message = std::move(message);
    return false;
  }
  bool Merge(GameObject& object, const json& node, ObjectScope& scope, const std::string& path, int depth);
  bool ApplyTransform(GameObject& object, const json& node, const std::string& path);
  bool ApplyComponents(GameObject& object, const json& list, ObjectScope& scope, const std::string& path);
  bool ApplyChildren(GameObject& object, const json& list, ObjectScope& scope, const std::string& path, int depth);
  GameObject* BuildTemplate(const json& node, Transform* parent, ObjectScope& scope, const std::string& parentPath,
                            int depth);

  Scene& scene_;
  std::string file_;
  LoadError& error_;
  std::vector<Ref<GameObject>> created_;
  int level_ = 0;  // objects above the one being built, up to the file's root
};

// One level deeper for as long as a list of children is being built.
struct Deeper {
  // The destructor undoes the step on every way out, including the early returns in ApplyChildren
  // and a thrown JSON exception.
  explicit Deeper(int& level) : level_(level) { ++level_; }
  ~Deeper() { --level_; }
  Deeper(const Deeper&) = delete;
  Deeper& operator=(const Deeper&) = delete;
  int& level_;
};

std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// The checks run before an object is created: with the root at level 0, levels 0 to 63 are allowed
// and 64 is refused, and the object count includes those of templates, since one TreeBuilder
// builds them all. A failed Merge returns null but leaves the object in `created_` for DiscardAll.
GameObject* TreeBuilder::Build(const json& node, Transform* parent, ObjectScope& scope, const std::string& parentPath,
                               int depth) {
  if (!node.is_object()) {
    Fail(parentPath, "an object must be a JSON object");
    return nullptr;
  }
  if (level_ >= kMaxObjectDepth) {
    Fail(parentPath, fmt::format("children nest deeper than {} levels", kMaxObjectDepth));
    return nullptr;
  }
  if (created_.size() >= kMaxObjects) {
    Fail(parentPath, fmt::format("the file makes more than {} objects", kMaxObjects));
    return nullptr;
  }
  if (node.contains("template")) return BuildTemplate(node, parent, scope, parentPath, depth);
  std::string name = node.value("name", std::string("GameObject"));
  GameObject& object = scene_.CreateGameObject(name, parent);
  created_.emplace_back(&object);
  if (!Merge(object, node, scope, ChildPath(parentPath, name), depth)) return nullptr;
  return &object;
}

// Builds the template's root and then merges the including node over it, so the node's keys win.
// `depth` starts at 0 and grows by 1 per nested template: a chain of 16 is accepted and a 17th
// refused, which stops a template that includes itself. `level_` stays put, because the template's
// root takes the node's own place.
GameObject* TreeBuilder::BuildTemplate(const json& node, Transform* parent, ObjectScope& scope,
                                       const std::string& parentPath, int depth) {
  const json& ref = node["template"];
  std::string where = ChildPath(parentPath, node.value("name", std::string("(template)")));
  if (!ref.is_string()) {
    Fail(where, "\"template\" must be a resource path");
    return nullptr;
  }
  if (depth >= kMaxTemplateDepth) {
    Fail(where, "template '" + ref.get<std::string>() + "' nests too deep (does it contain itself?)");
    return nullptr;
  }
  std::string reason;
  auto doc = Resources::LoadJson(ref.get<std::string>(), reason);
  if (!doc) {
    Fail(where, "template '" + ref.get<std::string>() + "': " + reason);
    return nullptr;
  }
  // The template resolves its own ids; the overrides below belong to the including file.
  ObjectScope own;
  std::string savedFile = file_;
  // Faults inside the template are reported under its own path, with object names counted from its
  // root, which is why the parent path passed below is empty.
  file_ = ref.get<std::string>();
  GameObject* instance = Build(*doc, parent, own, "", depth + 1);
  // References within the template are filled before the overrides are merged. Its ids end with
  // `own`, so two instances of one template never clash over them.
  bool resolved = instance && own.Resolve(error_, file_);
  file_ = savedFile;
  if (!resolved) return nullptr;
  if (!Merge(*instance, node, scope, ChildPath(parentPath, node.value("name", instance->name())), depth)) return nullptr;
  return instance;
}

// Applies a node to an object that may be new or already filled by a template; absent keys change
// nothing, which is how a template's values survive. nlohmann::json sorts object keys by default,
// so children are handled before components whatever order the file uses.
bool TreeBuilder::Merge(GameObject& object, const json& node, ObjectScope& scope, const std::string& path, int depth) {
  for (const auto& [key, value] : node.items()) {
    if (key == "template" || key == "comment" || key == "position" || key == "rotation" || key == "scale") continue;
    if (key == "id") {
      if (!value.is_string() || value.get<std::string>().empty()) return Fail(path, "\"id\" must be a non-empty text");
      if (!scope.Define(value.get<std::string>(), object)) {
        return Fail(path, "id '" + value.get<std::string>() + "' is used twice");
      }
    } else if (key == "name") {
      if (!value.is_string()) return Fail(path, "\"name\" must be a text");
      object.SetName(value.get<std::string>());
    } else if (key == "tag") {
      if (!value.is_string()) return Fail(path, "\"tag\" must be a text");
      object.SetTag(value.get<std::string>());
    } else if (key == "layer") {
      // A layer may be a name or a whole number; a value that neither branch reads leaves `layer`
      // empty and gets the same message as a number outside 0 to 31.
      std::optional<int> layer;
      if (value.is_string()) layer = FieldConverters::ResolveLayer(value.get<std::string>());
      if (value.is_number_integer()) layer = FieldReader::WholeNumber(value);
      if (!layer || *layer < 0 || *layer > 31) return Fail(path, "unknown layer " + FieldReader::Shown(value));
      object.SetLayer(*layer);
    } else if (key == "active") {
      if (!value.is_boolean()) return Fail(path, "\"active\" must be true or false");
      object.SetActive(value.get<bool>());
    } else if (key == "components") {
      if (!ApplyComponents(object, value, scope, path)) return false;
    } else if (key == "children") {
      if (!ApplyChildren(object, value, scope, path, depth)) return false;
    } else {
      return Fail(path, "unknown key \"" + key + "\"");
    }
  }
  return ApplyTransform(object, node, path);
}

bool TreeBuilder::ApplyTransform(GameObject& object, const json& node, const std::string& path) {
  Transform& t = object.transform();
  if (node.contains("position")) {
    auto p = ReadVector(node["position"]);
    if (!p || node["position"].is_number()) return Fail(path, "\"position\" must be [x, y] or [x, y, z]");
    t.SetLocalPosition(*p);
  }
  if (node.contains("rotation")) {
    auto degrees = FieldReader::Number(node["rotation"]);
    if (!degrees) return Fail(path, "\"rotation\" must be a number of degrees");
    t.SetLocalRotation(*degrees);
  }
  if (node.contains("scale")) {
    auto s = ReadVector(node["scale"]);
    if (!s) return Fail(path, "\"scale\" must be a number, [x, y] or [x, y, z]");
    if (node["scale"].is_array() && node["scale"].size() == 2) s->z = 1.0f;
    t.SetLocalScale(*s);
  }
  return true;
}

bool TreeBuilder::ApplyComponents(GameObject& object, const json& list, ObjectScope& scope, const std::string& path) {
  if (!list.is_array()) return Fail(path, "\"components\" must be a list");
  // Filled before the loop, so it holds only what the object already had. If that is one component
  // of a type and the list has two entries of it, the first entry changes the existing component
  // and the second adds another.
  Overridable<Component> given;
  for (const auto& c : object.components()) given.Add(std::string(ComponentRegistry::NameOf(*c)), *c);
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      return Fail(path, "each component needs a \"type\"");
    }
    std::string type = entry["type"].get<std::string>();
    Component* target = given.Take(type);
    if (!target) {
      const auto* registered = ComponentRegistry::Find(type);
      if (!registered) return Fail(path, "unknown component type '" + type + "'");
      target = &object.AddComponent(registered->create());
    }
    FieldReader reader(scope, path, type);
    std::string field;
    std::string message = reader.ReadComponent(entry, *target, field);
    if (!message.empty()) {
      Fail(path, message);
      error_.component = type;
      error_.field = field;
      return false;
    }
  }
  return true;
}

bool TreeBuilder::ApplyChildren(GameObject& object, const json& list, ObjectScope& scope, const std::string& path,
                                int depth) {
  if (!list.is_array()) return Fail(path, "\"children\" must be a list");
  Deeper deeper(level_);
  // In a template instance, a child named like one of the template's overrides it.
  Overridable<GameObject> given;
  for (Transform* child : object.transform().children()) given.Add(child->gameObject().name(), child->gameObject());
  for (const json& node : list) {
    GameObject* existing = nullptr;
    // A node with "template" is built as a new child even when its name matches one already there,
    // and a node without a name can't override. Two new siblings of one name stay separate, as
    // `given` was filled before the loop.
    if (node.is_object() && !node.contains("template")) {
      auto name = node.find("name");
      if (name != node.end() && name->is_string()) existing = given.Take(name->get<std::string>());
    }
    if (existing) {
      if (!Merge(*existing, node, scope, path + "/" + existing->name(), depth)) return false;
    } else if (!Build(node, &object.transform(), scope, path, depth)) {
      return false;
    }
  }
  return true;
}

// "Level 3/Hive 1/Wing": the names from the file's root down to the object.
std::string PathOf(const GameObject& object, const GameObject& root) {
  std::vector<const std::string*> names;
  // Climbs from the object to `root` and joins the names in reverse: Wing, Hive 1, Level 3 becomes
  // "Level 3/Hive 1/Wing". Stopping at `root` leaves out any parent the caller placed the tree
  // under.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    names.push_back(&t->gameObject().name());
    if (&t->gameObject() == &root) break;
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + **it;
  return path;
}

// Looks at finished objects, after overrides and references, so a template value outside its limit
// passes when the including file corrects it.
bool TreeBuilder::CheckLimits(const GameObject& root) {
  for (const auto& ref : created_) {
    const GameObject* object = ref.get();
    if (!object) continue;
    for (const auto& component : object->components()) {
      std::string field;
      std::string message = FieldLimits::Find(*component, field);
      if (message.empty()) continue;
      // A transform's fields are the object's own keys (position, scale).
      bool own = component.get() == &object->transform();
      error_ = {file_, PathOf(*object, root), own ? "" : std::string(ComponentRegistry::NameOf(*component)), field,
                message};
      return false;
    }
  }
  return true;
}

}  // namespace

GameObject* PrefabLoader::Instantiate(std::string_view resourcePath, Scene& scene, const Options& options,
                                      LoadError& error) {
  std::string reason;
  auto doc = Resources::LoadJson(resourcePath, reason);
  if (!doc) {
    error = {std::string(resourcePath), "", "", "", reason};
    return nullptr;
  }
  return InstantiateJson(*doc, std::string(resourcePath), scene, options, error);
}

// Takes a plain disk path, which skips the resource path rules of Resources::FileOf.
GameObject* PrefabLoader::InstantiateFile(const std::filesystem::path& file, Scene& scene, const Options& options,
                                          LoadError& error) {
  std::string reason;
  auto doc = Resources::LoadJsonFile(file, reason);
  if (!doc) {
    error = {file.string(), "", "", "", reason};
    return nullptr;
  }
  return InstantiateJson(*doc, file.string(), scene, options, error);
}

GameObject* PrefabLoader::InstantiateJson(const nlohmann::json& document, const std::string& sourceName, Scene& scene,
                                          const Options& options, LoadError& error) {
  error = {};
  // Declared before the other locals, so it is destroyed last: DiscardAll and SetActive below
  // still run with the batch open.
  Scene::Batch batch(scene);
  ObjectScope scope;
  TreeBuilder builder(scene, sourceName, error);
  GameObject* root = nullptr;
  try {
    root = builder.Build(document, options.parent, scope, "", 0);
    if (root && !scope.Resolve(error, sourceName)) root = nullptr;
    if (root && !builder.CheckLimits(*root)) root = nullptr;
  } catch (const nlohmann::json::exception& e) {
    // A value of the wrong JSON type where the loader read one directly.
    if (!error) error = {sourceName, "", "", "", e.what()};
    root = nullptr;
  }
  if (!root) {
    builder.DiscardAll();
    return nullptr;
  }
  // Only ever switches off: a root the file itself marks inactive stays so when `options.active`
  // is true. It must happen before the batch closes, or the components would wake first.
  if (!options.active) root->SetActive(false);
  return root;
}

}  // namespace ink
