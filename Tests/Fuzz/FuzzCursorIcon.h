// Fuzz entry of the mouse cursor's image reader: the input is a cursor icon's ".tga" file. An image
// that reads gives exactly 32 x 32 pixels with opaque black cleared; any other input gives a reason.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCursorIcon(const uint8_t* data, size_t size);
