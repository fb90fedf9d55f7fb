// Fuzz entry of the window definition reader: the input is one ".window" file of the set
// "FuzzSet", on which two definitions are registered. Both read the file from its beginning and so
// must end up equal; their layouts place windows that never turn inside out where a side is
// stretched, their margins shrink rectangles that stay whole, their fades stay within [0, 1], and a
// layout written back reads to the same layout. The same bytes read as the input feedback's and the
// input strings' definitions keep their fields through a rewrite, and as the splash screen's
// definition give a backdrop name within its buffer.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWindowDefinitions(const uint8_t* data, size_t size);
