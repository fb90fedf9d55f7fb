// Fuzz entry of the JSON helpers: the parser takes the input's text and a
// script of typed getters walks what it holds (members, nested objects, array
// elements); every string and int it hands out is then written by the builder
// and parsed back unchanged, as are floats taken from the script. The input's
// first byte gives the script's length, the script follows, the rest is the JSON
// text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzRapidJsonStringParser(const uint8_t* data, size_t size);
