/*
 * Answers lookups on a component type by following its base pointers, so inherited operations,
 * fields and references need no copies.
 */
#include "platform/object/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace platform {

// The type's own operations come first, so one hides a base's of the same name. The pointer is
// good only until that type gains another operation.
const Operation* TypeInfo::findOperation(const std::string& opName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const Operation& op : t->operations)
      if (op.name == opName) return &op;
  return nullptr;
}

std::vector<const PlainField*> TypeInfo::allFields() const {
  std::vector<const PlainField*> out = base ? base->allFields() : std::vector<const PlainField*>{};
  for (const PlainField& f : fields) out.push_back(&f);
  return out;
}

nlohmann::json TypeInfo::dumpFields(const Component& component) const {
  nlohmann::json out = nlohmann::json::object();
  for (const PlainField* f : allFields()) out[f->name] = f->read(component);
  return out;
}

void TypeInfo::visitRefs(Component& component, RefVisitor& visitor) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& visit : t->refVisitors) visit(component, visitor);
}

// Compares addresses, not names, so it relies on each type having a single description.
bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

}  // namespace platform
