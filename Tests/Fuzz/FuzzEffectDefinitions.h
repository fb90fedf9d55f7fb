// Fuzz entry of the ".effect" reader: the first byte picks the text form (float bits) or the binary
// form, the rest is the file's body. The definition read is set up without render systems: its
// records name only emitters, nodes and modifiers it holds, each modifier once, their count
// summed, every render field empty; releasing it empties the records. What it writes reads back
// to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzEffectDefinitions(const uint8_t* data, size_t size);
