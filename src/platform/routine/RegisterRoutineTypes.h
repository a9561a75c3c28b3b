#pragma once

namespace platform {

// Registers Behaviour, so that game types can name it as their base (idempotent).
void RegisterRoutineTypes();

}  // namespace platform
