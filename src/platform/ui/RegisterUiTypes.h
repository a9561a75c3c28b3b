#pragma once

namespace platform {

// Registers the interface element types: Canvas, Image, Label with Text and RtlText,
// Button, RawImage and AudioSource.
void RegisterUiTypes();

}  // namespace platform
