#pragma once

namespace platform {

// Registers Transform and RectTransform.
void RegisterObjectTypes();

}  // namespace platform
