#pragma once

#include <cassert>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ink {

class FieldVisitor;
class GameObject;

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Color, Enum, Reference, List, Struct, Custom };

// One named value of an enum, for files that spell enums by name.
struct EnumEntry {
  int value;
  const char* name;
};

// Module types that loaders convert themselves (a layer mask, a sprite by name) opt in with
//   template <> inline constexpr bool kCustomField<LayerMask> = true;
template <class T>
inline constexpr bool kCustomField = false;

// Enums opt into names by declaring, next to the enum,
//   constexpr std::span<const EnumEntry> EnumNames(GameMode) { return kGameModeNames; }
template <class E>
constexpr std::span<const EnumEntry> EnumNamesOf() {
  if constexpr (requires { EnumNames(E{}); }) {
    return EnumNames(E{});
  } else {
    return {};
  }
}

// A typed view of one reflected field of a live object, valid for the length of a call. Loaders,
// copiers and tests read and write fields through it without knowing the component's class.
class FieldRef {
 public:
  template <class T>
  static FieldRef Of(T& value);

  FieldKind kind() const { return kind_; }
  // The value, for the plain kinds: bool, int, float, std::string, Vector2, Vector3, Color.
  template <class T>
  T& As() const {
    assert(kind_ == KindOfPlain<T>());
    return *static_cast<T*>(ptr_);
  }

  // Enums.
  int GetEnum() const { return ops_->getEnum(ptr_); }
  void SetEnum(int value) const { ops_->setEnum(ptr_, value); }
  std::span<const EnumEntry> enumNames() const { return ops_->enumNames; }

  // References: point at the object itself, its transform or its first component of the field's
  // type, by what the field holds. False (and the field left empty) when the object has none.
  bool AssignReference(GameObject* object) const { return ops_->assign(ptr_, object); }
  // The object the reference points at, or null.
  GameObject* referencedObject() const { return ops_->referenced(ptr_); }

  // Lists (std::vector of any field type).
  size_t listSize() const { return ops_->size(ptr_); }
  void ResizeList(size_t n) const { ops_->resize(ptr_, n); }
  FieldRef ListElement(size_t i) const { return ops_->element(ptr_, i); }

  // Records with their own Reflect.
  void VisitStruct(FieldVisitor& visitor) const { ops_->reflect(ptr_, visitor); }

  // Custom module types.
  std::type_index customType() const { return ops_->type; }
  void* customPtr() const { return ptr_; }
  template <class T>
  T& AsCustom() const {
    assert(kind_ == FieldKind::Custom && ops_->type == typeid(T));
    return *static_cast<T*>(ptr_);
  }

 private:
  struct Ops {
    std::type_index type = typeid(void);
    int (*getEnum)(void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;
    std::span<const EnumEntry> enumNames;
    bool (*assign)(void*, GameObject*) = nullptr;
    GameObject* (*referenced)(void*) = nullptr;
    size_t (*size)(void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    FieldRef (*element)(void*, size_t) = nullptr;
    void (*reflect)(void*, FieldVisitor&) = nullptr;
  };
  template <class T>
  struct OpsFor;

  FieldRef(FieldKind kind, void* ptr, const Ops* ops) : kind_(kind), ptr_(ptr), ops_(ops) {}

  template <class T>
  static constexpr FieldKind KindOfPlain() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else return FieldKind::Custom;
  }

  FieldKind kind_;
  void* ptr_;
  const Ops* ops_;
};

// Declares the fields of a component or record: `v.Field("speed", speed);`
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, const FieldRef& field) = 0;

  template <class T>
  void Field(std::string_view name, T& value) {
    Visit(name, FieldRef::Of(value));
  }
};

namespace detail {
template <class T>
struct RefTarget {
  using type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
  using type = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
concept HasReflect = requires(T& t, FieldVisitor& v) { t.Reflect(v); };

// Resolves a reference field's target on an object; defined with GameObject in FieldRef.cpp's
// neighbourhood through the template below.
template <class T>
T* ResolveOn(GameObject& object);
template <class T>
GameObject* OwnerOf(T* target);
}  // namespace detail

template <class T>
struct FieldRef::OpsFor {
  static const Ops& Get() {
    static const Ops ops = Make();
    return ops;
  }
  static Ops Make() {
    Ops ops;
    ops.type = typeid(T);
    if constexpr (std::is_enum_v<T>) {
      ops.getEnum = [](void* p) { return static_cast<int>(*static_cast<T*>(p)); };
      ops.setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
      ops.enumNames = EnumNamesOf<T>();
    } else if constexpr (!std::is_void_v<typename detail::RefTarget<T>::type>) {
      using Target = typename detail::RefTarget<T>::type;
      ops.assign = [](void* p, GameObject* object) {
        auto& ref = *static_cast<T*>(p);
        ref = object ? Ref<Target>(detail::ResolveOn<Target>(*object)) : Ref<Target>();
        return object == nullptr || static_cast<bool>(ref);
      };
      ops.referenced = [](void* p) { return detail::OwnerOf<Target>(static_cast<T*>(p)->get()); };
    } else if constexpr (detail::IsVector<T>::value) {
      ops.size = [](void* p) { return static_cast<T*>(p)->size(); };
      ops.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
      ops.element = [](void* p, size_t i) { return FieldRef::Of((*static_cast<T*>(p))[i]); };
    } else if constexpr (detail::HasReflect<T>) {
      ops.reflect = [](void* p, FieldVisitor& v) { static_cast<T*>(p)->Reflect(v); };
    }
    return ops;
  }
};

template <class T>
FieldRef FieldRef::Of(T& value) {
  FieldKind kind;
  if constexpr (kCustomField<T>) kind = FieldKind::Custom;
  else if constexpr (KindOfPlain<T>() != FieldKind::Custom) kind = KindOfPlain<T>();
  else if constexpr (std::is_enum_v<T>) kind = FieldKind::Enum;
  else if constexpr (!std::is_void_v<typename detail::RefTarget<T>::type>) kind = FieldKind::Reference;
  else if constexpr (detail::IsVector<T>::value) kind = FieldKind::List;
  else if constexpr (detail::HasReflect<T>) kind = FieldKind::Struct;
  else static_assert(kCustomField<T>, "not a reflectable field type: declare kCustomField or Reflect");
  return FieldRef(kind, &value, &OpsFor<T>::Get());
}

}  // namespace ink

#include "engine/core/GameObject.h"

namespace ink::detail {

template <class T>
T* ResolveOn(GameObject& object) {
  if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
    return &object;
  } else {
    return object.GetComponent<T>();
  }
}

template <class T>
GameObject* OwnerOf(T* target) {
  if (!target) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return target;
  } else if constexpr (std::is_base_of_v<Component, T>) {
    return &target->gameObject();
  } else {
    if (auto* go = dynamic_cast<GameObject*>(target)) return go;
    auto* c = dynamic_cast<Component*>(target);
    return c ? &c->gameObject() : nullptr;
  }
}

}  // namespace ink::detail
