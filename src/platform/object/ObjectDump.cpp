/*
 * Collects one object's JSON entries by calling the objectDump hook in each component's type
 * description; a component without a description or hook adds nothing, so the result may be an
 * empty object.
 */
#include "platform/object/ObjectDump.h"

#include <nlohmann/json.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeInfo.h"

namespace platform {

void AddObjectDump(const GameObject& object, nlohmann::json& entry) {
  for (const auto& c : object.components())
    if (const TypeInfo* info = c->typeInfo(); info && info->objectDump) info->objectDump(*c, entry);
}

nlohmann::json ObjectDumpOf(const GameObject& object) {
  nlohmann::json entry = nlohmann::json::object();
  AddObjectDump(object, entry);
  return entry;
}

}  // namespace platform
