/*
 * Matches the keys of a JSON object to the fields that a component or record declares through
 * Reflect, and writes each value according to its field's kind. ReadValue is the centre: lists and
 * records lead back into it, with the path growing on the way down. An empty string means success;
 * otherwise the text says what is wrong and `field` holds the path. Reading stops at the first
 * fault, and values written before it stay. Keys absent from the JSON leave their fields as they
 * were.
 */
#include "engine/assets/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/assets/ObjectScope.h"
#include "engine/core/Component.h"

namespace ink {

namespace {

using nlohmann::json;

// The fields a component or record declares, by name.
struct FieldList : FieldVisitor {
  // Kept in declaration order; of two equal names Find returns the first. Its pointer holds only
  // until another field is added.
  std::vector<std::pair<std::string, FieldRef>> fields;
  void Visit(std::string_view name, const FieldRef& field) override { fields.emplace_back(name, field); }
  const FieldRef* Find(const std::string& name) const {
    for (const auto& [n, f] : fields) {
      if (n == name) return &f;
    }
    return nullptr;
  }
};

// Both size bounds are inclusive. Each element must pass Number, so the callers' later
// get<float>() stays within a float's range.
bool AllNumbers(const json& v, size_t minSize, size_t maxSize) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
  for (const auto& e : v) {
    if (!FieldReader::Number(e)) return false;
  }
  return true;
}

// Appends `v` as JSON until `out` passes `limit` characters. Each level writes a character before
// going down, so the depth stays below the limit however deep the value nests.
void AppendShort(const json& v, std::string& out, size_t limit) {
  if (out.size() > limit) return;
  if (v.is_array() || v.is_object()) {
    out += v.is_array() ? '[' : '{';
    bool first = true;
    // The length is tested again before each element, so a list of a million entries ends soon
    // after the limit. A single long string is still written whole, which is why the caller cuts
    // the result.
    for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
      if (!first) out += ',';
      first = false;
      // Dumping the key as a JSON value adds its quotes and escapes.
      if (v.is_object()) out += json(it.key()).dump() + ":";
      AppendShort(*it, out, limit);
    }
    out += v.is_array() ? ']' : '}';
  } else {
    out += v.dump();
  }
}


// Takes an entry by name or by number. A name must match exactly, and an unknown one is answered
// with the list of those accepted.
std::string ReadEnum(const json& value, const FieldRef& target) {
  auto names = target.enumNames();
  if (value.is_string()) {
    for (const EnumEntry& e : names) {
      if (value.get<std::string>() == e.name) {
        target.SetEnum(e.value);
        return {};
      }
    }
    std::string known;
    for (const EnumEntry& e : names) known += (known.empty() ? "" : ", ") + std::string(e.name);
    return "unknown value " + FieldReader::Shown(value) + (known.empty() ? "" : " (expected one of " + known + ")");
  }
  if (value.is_number_integer()) {
    auto number = FieldReader::WholeNumber(value);
    if (!number) return "no value " + FieldReader::Shown(value) + " in this list";
    int v = *number;
    // An enum that lists no names has nothing to compare with, so it takes any int.
    bool known = names.empty();
    for (const EnumEntry& e : names) known = known || e.value == v;
    if (!known) return "no value " + std::to_string(v) + " in this list";
    target.SetEnum(v);
    return {};
  }
  return "expected a name or a number, got " + FieldReader::Shown(value);
}

}  // namespace

std::optional<float> FieldReader::Number(const json& value) {
  if (!value.is_number()) return std::nullopt;
  double d = value.get<double>();
  // Tested as a double, since converting 1e39 to float would be undefined. Written as a negated <=
  // so that NaN is refused as well.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> FieldReader::WholeNumber(const json& value) {
  // Unsigned values go first because the library counts them as integers too: read as int64,
  // 18446744073709551615 would turn into -1 and pass the range test below.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (!value.is_number_integer()) return std::nullopt;
  auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

std::string FieldReader::Shown(const json& value) {
  constexpr size_t kShown = 40;
  std::string text;
  AppendShort(value, text, kShown);
  // A text of 41 characters becomes its first 37 and three dots, 40 in all.
  return text.size() > kShown ? text.substr(0, kShown - 3) + "..." : text;
}

std::string FieldReader::ReadComponent(const json& entry, Component& component, std::string& field) {
  FieldList list;
  // Reflect hands over references to the component's own fields, so the reads below write straight
  // into it.
  component.Reflect(list);
  for (const auto& [key, value] : entry.items()) {
    // This key belongs to the entry itself, not to a declared field.
    if (key == "type") continue;
    const FieldRef* target = list.Find(key);
    if (!target) {
      field = key;
      return "no such field";
    }
    std::string message = ReadValue(value, *target, key, field);
    if (!message.empty()) return message;
  }
  return {};
}

std::string FieldReader::ReadValue(const json& value, const FieldRef& target, const std::string& name,
                                   std::string& field) {
  // Set before any test, so each early return below already names this field. Nested reads
  // overwrite it with their longer path.
  field = name;
  switch (target.kind()) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return "expected true or false, got " + Shown(value);
      target.As<bool>() = value.get<bool>();
      return {};
    case FieldKind::Int: {
      // The library parses 3.0 as a floating-point number, so it is refused here. Whole numbers
      // beyond int get the range message instead.
      if (!value.is_number_integer()) return "expected a whole number, got " + Shown(value);
      auto number = WholeNumber(value);
      if (!number) return "expected a whole number from -2147483648 to 2147483647, got " + Shown(value);
      target.As<int>() = *number;
      return {};
    }
    case FieldKind::Float: {
      if (!value.is_number()) return "expected a number, got " + Shown(value);
      auto number = Number(value);
      if (!number) return "expected a number within ±3.4e38, got " + Shown(value);
      target.As<float>() = *number;
      return {};
    }
    case FieldKind::String:
      if (!value.is_string()) return "expected a text, got " + Shown(value);
      target.As<std::string>() = value.get<std::string>();
      return {};
    case FieldKind::Vector2:
      if (!AllNumbers(value, 2, 2)) return "expected [x, y], got " + Shown(value);
      target.As<Vector2>() = {value[0].get<float>(), value[1].get<float>()};
      return {};
    case FieldKind::Vector3:
      if (!AllNumbers(value, 2, 3)) return "expected [x, y] or [x, y, z], got " + Shown(value);
      // With two numbers z is set to 0, not left at its former value.
      target.As<Vector3>() = {value[0].get<float>(), value[1].get<float>(),
                              value.size() == 3 ? value[2].get<float>() : 0.0f};
      return {};
    case FieldKind::Color: {
      if (value.is_string()) {
        auto c = Color::FromHex(value.get<std::string>());
        if (!c) return "expected a colour like \"#ffcc00\", got " + Shown(value);
        target.As<Color>() = *c;
        return {};
      }
      if (!AllNumbers(value, 3, 4)) return "expected \"#rrggbb\" or [r, g, b, a], got " + Shown(value);
      // Three numbers give an opaque colour, with alpha 1.
      target.As<Color>() = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                            value.size() == 4 ? value[3].get<float>() : 1.0f};
      return {};
    }
    case FieldKind::Enum: return ReadEnum(value, target);
    case FieldKind::Reference:
      if (value.is_null()) {
        target.AssignReference(nullptr);
        return {};
      }
      if (!value.is_string()) return "expected the id of an object in this file, got " + Shown(value);
      // The id may belong to an object that comes later in the file, so the scope gets the target
      // together with the names needed to report it.
      scope_.Defer(target, value.get<std::string>(), component_, name, objectPath_);
      return {};
    case FieldKind::List: {
      if (!value.is_array()) return "expected a list, got " + Shown(value);
      // Sized before the loop, so each ListElement exists when it is filled. The list takes the
      // file's length: former elements beyond it go, and an empty array empties it.
      target.ResizeList(value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        // The position joins the path: element 3 of "points" reads as "points[3]".
        std::string message = ReadValue(value[i], target.ListElement(i), name + "[" + std::to_string(i) + "]", field);
        if (!message.empty()) return message;
      }
      // The elements left their own path here; the list's name is put back on success.
      field = name;
      return {};
    }
    case FieldKind::Struct: return ReadStruct(value, target, name, field);
    case FieldKind::Custom: {
      const auto* convert = FieldConverters::Find(target.customType());
      if (!convert) return "this field's type cannot be set from a file";
      // The converter's message is passed on as it is, with `field` still at this field's name.
      return (*convert)(value, target.customPtr());
    }
  }
  return "unsupported field";
}

std::string FieldReader::ReadStruct(const json& value, const FieldRef& target, const std::string& name,
                                    std::string& field) {
  if (!value.is_object()) return "expected a record { ... }, got " + Shown(value);
  FieldList list;
  target.VisitStruct(list);
  for (const auto& [key, inner] : value.items()) {
    const FieldRef* member = list.Find(key);
    // At the root of a data asset the name is empty, so the path is the key alone; further down,
    // "x" inside "offset" gives "offset.x".
    std::string path = name.empty() ? key : name + "." + key;
    if (!member) {
      field = path;
      return "no such field";
    }
    // Goes back through ReadValue, so records may hold lists and further records.
    std::string message = ReadValue(inner, *member, path, field);
    if (!message.empty()) return message;
  }
  field = name;
  return {};
}

}  // namespace ink
