/*
 * Keeps one description per component type, found by C++ type or by name. byType_ owns them;
 * byName_ and order_ only point at them.
 */
#include "platform/object/TypeRegistry.h"

#include "platform/object/Assert.h"

namespace platform {

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

// The type decides: a known one keeps its first name, whatever is passed now, and fresh = false
// makes the builder add nothing.
TypeInfo* TypeRegistry::insert(const std::string& name, std::type_index type, bool& fresh) {
  auto it = byType_.find(type);
  if (it != byType_.end()) {
    fresh = false;
    return it->second.get();
  }
  KALAMEH_ASSERT(byName_.find(name) == byName_.end(), "two component types share one name");
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  // Taken before the move; the description stays at this address when the map grows.
  TypeInfo* raw = info.get();
  byType_.emplace(type, std::move(info));
  byName_[name] = raw;
  order_.push_back(raw);
  fresh = true;
  return raw;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::findByName(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace platform
