// Fuzz entry of the cursor icons' archive: the input's bytes are "Cursor/cursorIcons.cursorIcons"
// (either archive form) in a data root of their own, where every name in it finds an image. Whatever
// the bytes, no assertion fails, the cursor is asked only for plain file names in the archive's own
// folder, and the teardown releases every icon it was given.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCursorIcons(const uint8_t* data, size_t size);
