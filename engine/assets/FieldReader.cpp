#include "engine/assets/FieldReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldConverters.h"
#include "engine/assets/ObjectScope.h"
#include "engine/core/Component.h"

namespace ink {

namespace {

using nlohmann::json;

// The fields a component or record declares, by name.
struct FieldList : FieldVisitor {
  std::vector<std::pair<std::string, FieldRef>> fields;
  void Visit(std::string_view name, const FieldRef& field) override { fields.emplace_back(name, field); }
  const FieldRef* Find(const std::string& name) const {
    for (const auto& [n, f] : fields) {
      if (n == name) return &f;
    }
    return nullptr;
  }
};

bool AllNumbers(const json& v, size_t minSize, size_t maxSize) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
  for (const auto& e : v) {
    if (!e.is_number()) return false;
  }
  return true;
}

std::string Shown(const json& v) {
  std::string text = v.dump();
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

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
    return "unknown value " + Shown(value) + (known.empty() ? "" : " (expected one of " + known + ")");
  }
  if (value.is_number_integer()) {
    int v = value.get<int>();
    bool known = names.empty();
    for (const EnumEntry& e : names) known = known || e.value == v;
    if (!known) return "no value " + std::to_string(v) + " in this list";
    target.SetEnum(v);
    return {};
  }
  return "expected a name or a number, got " + Shown(value);
}

}  // namespace

std::string FieldReader::ReadComponent(const json& entry, Component& component, std::string& field) {
  FieldList list;
  component.Reflect(list);
  for (const auto& [key, value] : entry.items()) {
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
  field = name;
  switch (target.kind()) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return "expected true or false, got " + Shown(value);
      target.As<bool>() = value.get<bool>();
      return {};
    case FieldKind::Int:
      if (!value.is_number_integer()) return "expected a whole number, got " + Shown(value);
      target.As<int>() = value.get<int>();
      return {};
    case FieldKind::Float:
      if (!value.is_number()) return "expected a number, got " + Shown(value);
      target.As<float>() = value.get<float>();
      return {};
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
      scope_.Defer(target, value.get<std::string>(), component_, name, objectPath_);
      return {};
    case FieldKind::List: {
      if (!value.is_array()) return "expected a list, got " + Shown(value);
      target.ResizeList(value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        std::string message = ReadValue(value[i], target.ListElement(i), name + "[" + std::to_string(i) + "]", field);
        if (!message.empty()) return message;
      }
      field = name;
      return {};
    }
    case FieldKind::Struct: return ReadStruct(value, target, name, field);
    case FieldKind::Custom: {
      const auto* convert = FieldConverters::Find(target.customType());
      if (!convert) return "this field's type cannot be set from a file";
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
    std::string path = name.empty() ? key : name + "." + key;
    if (!member) {
      field = path;
      return "no such field";
    }
    std::string message = ReadValue(inner, *member, path, field);
    if (!message.empty()) return message;
  }
  field = name;
  return {};
}

}  // namespace ink
