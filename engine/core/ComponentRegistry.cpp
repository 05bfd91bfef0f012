/*
 * Keeps component classes in two maps, from name to entry for Find and from C++ type to name for
 * NameOf. Add fills both, and nothing here removes an entry, so the pointers and views handed out
 * last as long as the table.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace ink {

namespace {

struct Table {
  std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
  std::map<std::type_index, std::string> byType;
};

// Built on first use, because registrations run in static initialisers of several .cpp files,
// whose relative order is unspecified.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

bool ComponentRegistry::Add(std::string name, std::type_index type, Factory create) {
  Table& t = TheTable();
  if (t.byName.contains(name)) {
    Log::Error("component class '{}' registered twice", name);
    return false;
  }
  // An existing key is kept, so a class added under a second name is still reported by its first.
  t.byType.emplace(type, name);
  t.byName.emplace(name, Entry{name, type, create});
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  Table& t = TheTable();
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : &it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
  Table& t = TheTable();
  auto it = t.byType.find(typeid(component));
  return it == t.byType.end() ? std::string_view{} : std::string_view{it->second};
}

}  // namespace ink
