#pragma once

namespace platform {

// Registers Animator with its dumped fields "state" and "parameters" (idempotent).
void RegisterAnimTypes();

}  // namespace platform
