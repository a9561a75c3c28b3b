#pragma once
// ObjectDump: what the components of one object add to its record through their type
// descriptions' objectDump (a letter key's letter, an answer cell's id, …), for the
// headless dump and for the desktop keyboard, which finds keys by what they show.

#include <nlohmann/json_fwd.hpp>

namespace platform {

class GameObject;

// Adds every component's entries to `entry` (an object), in component order.
void AddObjectDump(const GameObject& object, nlohmann::json& entry);
// The entries alone, as a fresh JSON object.
nlohmann::json ObjectDumpOf(const GameObject& object);

}  // namespace platform
