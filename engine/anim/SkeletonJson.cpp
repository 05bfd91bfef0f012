/*
 * Reads a skeleton's JSON text into a SkeletonData, checking every field as it goes.
 * SkeletonReader works through bones, slots, skins and animations in that order, because each
 * section turns names into indices of the sections before it. The helpers pass along the path of
 * the value being read, and the first problem throws a Bad carrying that path. SkeletonJson::Read
 * catches it, logs it and returns null, so a caller gets a complete skeleton or none.
 */
#include "engine/anim/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace ink {

namespace {

using Json = nlohmann::json;

// Thrown for content the format does not allow: what() holds the complaint and `where` the path of
// the value, which the log prints before it.
struct Bad : std::runtime_error {
  Bad(std::string where, const std::string& what) : std::runtime_error(what), where(std::move(where)) {}
  std::string where;
};

// Join("skins", "bee") gives "skins.bee"; at the top level, where the path is empty, the key
// stands alone.
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
// Index("bones", 2) gives "bones[2]", counting from 0 as the file's lists do.
std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Refuses fields the format does not have, so a misspelt one is reported instead of ignored.
const Json& Fields(const Json& j, const std::string& path, std::initializer_list<std::string_view> fields) {
  if (!j.is_object()) throw Bad(path.empty() ? "(top)" : path, "must be an object");
  for (const auto& [key, value] : j.items()) {
    if (std::find(fields.begin(), fields.end(), key) == fields.end()) throw Bad(Join(path, key), "unknown field");
  }
  return j;
}

// An object whose keys are names (of skins, slots, animations).
const Json& Map(const Json& j, const std::string& path) {
  if (!j.is_object()) throw Bad(path, "must be an object");
  return j;
}

const Json& List(const Json& j, const std::string& path) {
  if (!j.is_array()) throw Bad(path, "must be a list");
  return j;
}

// The fallback is for a missing key only: a key that is present but holds null or a text is an
// error.
float Number(const Json& o, const char* key, float fallback, const std::string& path) {
  if (!o.contains(key)) return fallback;
  const Json& v = o[key];
  if (!v.is_number() || !std::isfinite(v.get<double>())) throw Bad(Join(path, key), "must be a number");
  return v.get<float>();
}

// An optional text that is missing comes back empty, so callers treat a missing field and ""
// alike.
std::string Text(const Json& o, const char* key, const std::string& path, bool required) {
  if (!o.contains(key)) {
    if (required) throw Bad(Join(path, key), "is required");
    return {};
  }
  if (!o[key].is_string()) throw Bad(Join(path, key), "must be a text");
  return o[key].get<std::string>();
}

Color ColorOf(const Json& v, const std::string& path) {
  // A value that is no string becomes nullopt, so it fails with the same message as a text that is
  // no colour.
  auto c = v.is_string() ? Color::FromHex(v.get<std::string>()) : std::nullopt;
  if (!c) throw Bad(path, "must be a colour such as \"#1a1a1aff\"");
  return *c;
}

Vector2 Point(const Json& v, const std::string& path) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) throw Bad(path, "must be [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

Curve CurveOf(const Json& key, const std::string& path) {
  // A key without a curve moves evenly to the next.
  if (!key.contains("curve")) return Curve::Linear();
  const Json& c = key["curve"];
  std::string at = Join(path, "curve");
  if (c.is_string() && c == "linear") return Curve::Linear();
  if (c.is_string() && c == "stepped") return Curve::Stepped();
  if (c.is_array() && c.size() == 4 && std::all_of(c.begin(), c.end(), [](const Json& n) { return n.is_number(); })) {
    float x1 = c[0].get<float>(), x2 = c[2].get<float>();
    // With both x between 0 and 1 the curve never runs backwards in time, so each moment has one
    // value. The y values are free, which lets a movement overshoot its target.
    if (x1 < 0 || x1 > 1 || x2 < 0 || x2 > 1) throw Bad(at, "the control points' x must lie in 0 to 1");
    return Curve::Bezier(x1, c[1].get<float>(), x2, c[3].get<float>());
  }
  throw Bad(at, "must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

}  // namespace

// Fills a SkeletonData from a parsed file; a friend of SkeletonData.
class SkeletonReader {
 public:
  static std::shared_ptr<SkeletonData> Read(const Json& root, const std::string& name) {
    // The constructor is private and open to this class as a friend; make_shared could not reach
    // it, hence the plain new.
    std::shared_ptr<SkeletonData> data(new SkeletonData());
    data->name_ = name;
    SkeletonReader reader(*data);
    Fields(root, "", {"bones", "slots", "skins", "animations"});
    if (!root.contains("bones")) throw Bad("bones", "is required");
    // The order of these calls matters, not the order of sections in the file: slots look up
    // bones, skins look up slots, and animations look up both.
    reader.ReadBones(List(root["bones"], "bones"));
    if (root.contains("slots")) reader.ReadSlots(List(root["slots"], "slots"));
    if (root.contains("skins")) reader.ReadSkins(Map(root["skins"], "skins"));
    if (root.contains("animations")) reader.ReadAnimations(Map(root["animations"], "animations"));
    return data;
  }

 private:
  explicit SkeletonReader(SkeletonData& data) : d_(data) {}

  void ReadBones(const Json& bones) {
    if (bones.empty()) throw Bad("bones", "must hold at least the root bone");
    for (size_t i = 0; i < bones.size(); ++i) {
      std::string at = Index("bones", i);
      const Json& b = Fields(bones[i], at, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
      BoneData bone;
      bone.name = Text(b, "name", at, true);
      // Only the bones read so far are in the list, so this finds an earlier bone of the same name
      // and never the one being read.
      if (d_.FindBone(bone.name) >= 0) throw Bad(Join(at, "name"), "a second bone named \"" + bone.name + "\"");
      bone.index = static_cast<int>(i);
      std::string parent = Text(b, "parent", at, false);
      // The parent is sought among the bones already read, so a bone that names itself or a later
      // one is refused. That keeps parents before their children in the list.
      if (!parent.empty()) bone.parent = Bone(parent, Join(at, "parent"));
      // Only the first bone may go without a parent, so there is exactly one root and it has index
      // 0. The first bone cannot name one either, since the list is still empty.
      if (i > 0 && bone.parent < 0) throw Bad(Join(at, "parent"), "is required for every bone after the root");
      bone.length = Number(b, "length", 0, at);
      bone.x = Number(b, "x", 0, at);
      bone.y = Number(b, "y", 0, at);
      bone.rotation = Number(b, "rotation", 0, at);
      bone.scaleX = Number(b, "scaleX", 1, at);
      bone.scaleY = Number(b, "scaleY", 1, at);
      d_.bones_.push_back(std::move(bone));
    }
  }

  void ReadSlots(const Json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string at = Index("slots", i);
      const Json& j = Fields(slots[i], at, {"name", "bone", "attachment", "color"});
      SlotData slot;
      slot.name = Text(j, "name", at, true);
      if (d_.FindSlot(slot.name) >= 0) throw Bad(Join(at, "name"), "a second slot named \"" + slot.name + "\"");
      slot.index = static_cast<int>(i);
      slot.bone = Bone(Text(j, "bone", at, true), Join(at, "bone"));
      std::string attachment = Text(j, "attachment", at, false);
      // The name gets its id before any skin is read, so a slot may name an attachment that no
      // skin has.
      if (!attachment.empty()) slot.attachment = d_.InternAttachment(attachment);
      if (j.contains("color")) slot.color = ColorOf(j["color"], Join(at, "color"));
      d_.slots_.push_back(std::move(slot));
    }
  }

  void ReadSkins(const Json& skins) {
    // The JSON library walks an object in key order, so skins are stored sorted by name rather
    // than as the file lists them; the default one stays in front wherever it comes.
    for (const auto& [skinName, body] : skins.items()) {
      std::string at = Join("skins", skinName);
      Fields(body, at, {"attachments", "colors"});
      if (skinName != "default") d_.skins_.emplace_back(skinName);
      // The reference is taken after the new skin is added, since adding one may move the whole
      // list; it is used only until the next turn of the loop.
      Skin& skin = skinName == "default" ? d_.skins_.front() : d_.skins_.back();
      if (body.contains("attachments")) {
        for (const auto& [slotName, shapes] : Map(body["attachments"], Join(at, "attachments")).items()) {
          std::string slotAt = Join(Join(at, "attachments"), slotName);
          int slot = Slot(slotName, slotAt);
          for (const auto& [name, shape] : Map(shapes, slotAt).items()) {
            // The id depends on the name alone, so "hat" in two skins has one id, and a slot
            // showing it finds the other shape when the skin changes.
            skin.Add(slot, d_.InternAttachment(name), ReadAttachment(shape, name, Join(slotAt, name)));
          }
        }
      }
      if (body.contains("colors")) {
        for (const auto& [slotName, color] : Map(body["colors"], Join(at, "colors")).items()) {
          std::string colorAt = Join(Join(at, "colors"), slotName);
          skin.SetSlotColor(Slot(slotName, colorAt), ColorOf(color, colorAt));
        }
      }
    }
  }

  static Attachment ReadAttachment(const Json& j, const std::string& name, const std::string& at);
  void ReadAnimations(const Json& animations);
  void ReadBoneTimelines(const Json& bones, const std::string& at, std::vector<Animation::Timeline>& out);
  void ReadSlotTimelines(const Json& slots, const std::string& at, std::vector<Animation::Timeline>& out);
  std::vector<Animation::Key> ReadKeys(const Json& list, const std::string& at, Animation::Property property);

  // Turns a bone's name into its index or throws, so an index stored from here is never -1.
  // Parents, slots and bone timelines all resolve names through it.
  int Bone(const std::string& name, const std::string& path) const {
    int i = d_.FindBone(name);
    if (i < 0) throw Bad(path, "no bone named \"" + name + "\"");
    return i;
  }
  int Slot(const std::string& name, const std::string& path) const {
    int i = d_.FindSlot(name);
    if (i < 0) throw Bad(path, "no slot named \"" + name + "\"");
    return i;
  }

  SkeletonData& d_;
};

// Reads the fields common to all shapes first, then those its type needs. Field names are checked
// against one list for every type, so a circle may carry "points", which is then left unread.
Attachment SkeletonReader::ReadAttachment(const Json& j, const std::string& name, const std::string& at) {
  Fields(j, at, {"type", "x", "y", "rotation", "scaleX", "scaleY", "points", "closed", "radius", "radiusX", "radiusY",
                 "width", "fill", "stroke", "sprite", "size"});
  Attachment a;
  a.name = name;
  std::string type = Text(j, "type", at, true);
  a.local = Affine2D::TRS({Number(j, "x", 0, at), Number(j, "y", 0, at)}, Number(j, "rotation", 0, at),
                          {Number(j, "scaleX", 1, at), Number(j, "scaleY", 1, at)});
  a.width = Number(j, "width", 0.04f, at);
  if (a.width < 0) throw Bad(Join(at, "width"), "must not be negative");
  if (j.contains("fill")) a.fill = ColorOf(j["fill"], Join(at, "fill"));
  if (j.contains("stroke")) a.stroke = ColorOf(j["stroke"], Join(at, "stroke"));
  // Called only by the types that need points, with the fewest that make the shape: two for a
  // line, three for a polygon.
  auto points = [&](size_t least) {
    if (!j.contains("points")) throw Bad(Join(at, "points"), "is required");
    const Json& list = List(j["points"], Join(at, "points"));
    if (list.size() < least) throw Bad(Join(at, "points"), "needs at least " + std::to_string(least) + " points");
    for (size_t i = 0; i < list.size(); ++i) a.points.push_back(Point(list[i], Index(Join(at, "points"), i)));
  };
  auto positive = [&](const char* key) {
    // The fallback of 0 makes a missing key fail the same test as a zero or negative one.
    float v = Number(j, key, 0, at);
    if (!(v > 0)) throw Bad(Join(at, key), "must be above 0");
    return v;
  };
  if (type == "line") {
    a.type = AttachmentType::Line;
    points(2);
    if (j.contains("closed")) a.closed = j["closed"].is_boolean() && j["closed"].get<bool>();
    // A line without a stroke becomes black here, while other shapes keep theirs unset and get the
    // drawer's ink colour.
    if (!a.stroke) a.stroke = Color::black();
  } else if (type == "circle") {
    a.type = AttachmentType::Circle;
    float r = positive("radius");
    a.radii = {r, r};
  } else if (type == "ellipse") {
    a.type = AttachmentType::Ellipse;
    a.radii = {positive("radiusX"), positive("radiusY")};
  } else if (type == "polygon") {
    a.type = AttachmentType::Polygon;
    points(3);
  } else if (type == "sprite") {
    a.type = AttachmentType::Sprite;
    a.sprite = Text(j, "sprite", at, true);
    if (j.contains("size")) a.size = Point(j["size"], Join(at, "size"));
  } else {
    throw Bad(Join(at, "type"), "\"" + type + "\" is not line, circle, ellipse, polygon or sprite");
  }
  return a;
}

// Builds each animation's timelines, bones before slots, and then settles its duration.
void SkeletonReader::ReadAnimations(const Json& animations) {
  for (const auto& [name, body] : animations.items()) {
    std::string at = Join("animations", name);
    Fields(body, at, {"duration", "bones", "slots"});
    std::vector<Animation::Timeline> timelines;
    if (body.contains("bones")) ReadBoneTimelines(Map(body["bones"], Join(at, "bones")), Join(at, "bones"), timelines);
    if (body.contains("slots")) ReadSlotTimelines(Map(body["slots"], Join(at, "slots")), Join(at, "slots"), timelines);
    float last = 0.0f;
    // Keys are in time order, so the last key of a timeline is its latest.
    for (const auto& t : timelines) last = std::max(last, t.keys.empty() ? 0.0f : t.keys.back().time);
    // Without a duration the animation ends at its last key. If that is at 1.2, a duration of 2
    // holds the final pose for another 0.8, and a duration of 1 is refused.
    float duration = Number(body, "duration", last, at);
    if (duration < last) throw Bad(Join(at, "duration"), "is shorter than its last key");
    d_.animations_.emplace_back(name, std::move(timelines), duration);
  }
}

void SkeletonReader::ReadBoneTimelines(const Json& bones, const std::string& at, std::vector<Animation::Timeline>& out) {
  using P = Animation::Property;
  for (const auto& [boneName, body] : bones.items()) {
    std::string boneAt = Join(at, boneName);
    int bone = Bone(boneName, boneAt);
    Fields(body, boneAt, {"rotate", "translate", "scale"});
    const std::pair<const char*, P> kinds[] = {{"rotate", P::Rotate}, {"translate", P::Translate}, {"scale", P::Scale}};
    // Timelines are added in this fixed order, whatever the order in the file, and only for the
    // kinds the bone has.
    for (auto [key, property] : kinds) {
      if (body.contains(key)) out.push_back({property, bone, ReadKeys(body[key], Join(boneAt, key), property)});
    }
  }
}

// Works as ReadBoneTimelines does, but the index stored with each timeline is a slot's; the
// property tells which list an index belongs to.
void SkeletonReader::ReadSlotTimelines(const Json& slots, const std::string& at, std::vector<Animation::Timeline>& out) {
  using P = Animation::Property;
  for (const auto& [slotName, body] : slots.items()) {
    std::string slotAt = Join(at, slotName);
    int slot = Slot(slotName, slotAt);
    Fields(body, slotAt, {"color", "attachment"});
    if (body.contains("color")) out.push_back({P::SlotColor, slot, ReadKeys(body["color"], Join(slotAt, "color"), P::SlotColor)});
    if (body.contains("attachment")) {
      out.push_back({P::SlotAttachment, slot, ReadKeys(body["attachment"], Join(slotAt, "attachment"), P::SlotAttachment)});
    }
  }
}

// Reads one timeline's keys, with the property deciding which fields a key may have and how its
// values are filled. The list it returns is never empty and its times never decrease.
std::vector<Animation::Key> SkeletonReader::ReadKeys(const Json& list, const std::string& at, Animation::Property property) {
  using P = Animation::Property;
  List(list, at);
  if (list.empty()) throw Bad(at, "needs at least one key");
  std::vector<Animation::Key> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string keyAt = Index(at, i);
    const Json& k = list[i];
    switch (property) {
      case P::Rotate: Fields(k, keyAt, {"time", "angle", "curve"}); break;
      case P::Translate: case P::Scale: Fields(k, keyAt, {"time", "x", "y", "curve"}); break;
      case P::SlotColor: Fields(k, keyAt, {"time", "color", "curve"}); break;
      case P::SlotAttachment: Fields(k, keyAt, {"time", "name"}); break;
    }
    Animation::Key key;
    key.time = Number(k, "time", 0, keyAt);
    // Equal times pass, so times of 0, 0.5, 0.5 are accepted. A missing time counts as 0 and is
    // therefore refused after any later key.
    if (key.time < 0 || (!keys.empty() && key.time < keys.back().time)) {
      throw Bad(Join(keyAt, "time"), "keys must be in time order, from 0 on");
    }
    key.curve = CurveOf(k, keyAt);
    // An axis left out takes the value that changes nothing: a scale key with only x = 2 reads as
    // (2, 1), a translate key with only x = 2 as (2, 0).
    float one = property == P::Scale ? 1.0f : 0.0f;
    if (property == P::Rotate) key.value[0] = Number(k, "angle", 0, keyAt);
    if (property == P::Translate || property == P::Scale) key.value = {Number(k, "x", one, keyAt), Number(k, "y", one, keyAt), 0, 0};
    if (property == P::SlotColor) {
      if (!k.contains("color")) throw Bad(Join(keyAt, "color"), "is required");
      Color c = ColorOf(k["color"], Join(keyAt, "color"));
      // A colour is spread over the four values as red, green, blue and alpha.
      key.value = {c.r, c.g, c.b, c.a};
    }
    if (property == P::SlotAttachment) {
      // Hiding a slot takes an explicit null, so a forgotten name is reported instead of making
      // the slot vanish.
      if (!k.contains("name") || !(k["name"].is_string() || k["name"].is_null())) {
        throw Bad(Join(keyAt, "name"), "must be an attachment name, or null to hide the slot");
      }
      // Names cannot be blended, so the attachment holds until the next key. This replaces the
      // linear curve that CurveOf gave, as these keys may not have a "curve" field.
      key.curve = Curve::Stepped();
      if (k["name"].is_string()) key.attachment = d_.InternAttachment(k["name"].get<std::string>());
    }
    keys.push_back(key);
  }
  return keys;
}

// A failure at any depth unwinds to here, and the half-filled data is freed on the way. `source`
// serves only the log messages, while `name` becomes the skeleton's own name.
std::shared_ptr<const SkeletonData> SkeletonJson::Read(std::string_view json, const std::string& name, std::string_view source) {
  try {
    return SkeletonReader::Read(Json::parse(json), name);
  } catch (const Bad& e) {
    Log::Error("skeleton {}: {}: {}", source, e.where, e.what());
  } catch (const Json::exception& e) {
    Log::Error("skeleton {}: not valid JSON: {}", source, e.what());
  }
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonJson::ReadFile(const std::filesystem::path& file) {
  std::string why;
  auto text = TextFile::Read(file, why);
  if (!text) {
    Log::Error("skeleton {}: cannot be read ({})", file.string(), why);
    return nullptr;
  }
  // The skeleton is named after the file without folder or extension, so "art/bee.json" becomes
  // "bee"; the log still gets the full path.
  return Read(*text, file.stem().string(), file.string());
}

}  // namespace ink
