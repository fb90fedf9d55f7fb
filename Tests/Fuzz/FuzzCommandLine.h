// Fuzz entry of the command line: the input's bytes, split at zero bytes into
// words (the first is the program path), are parsed against the program's own
// options, and the words are searched for the meta-data dump as start-up does.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCommandLine(const uint8_t* data, size_t size);
