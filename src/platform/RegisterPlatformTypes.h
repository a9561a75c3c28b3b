#pragma once

namespace platform {

// Registers every component type of the engine with the type registry, folder by folder.
// Idempotent; app/ and the tests call it once at start.
void RegisterPlatformTypes();

}  // namespace platform
