// Fuzz entry of the parameterised text fragments: a localised text of the
// input's bytes is cut into fragments and built with parameter texts. The
// input's first byte names the absent parameters (bit i: parameter i is null);
// the rest is the text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzFragmentedString(const uint8_t* data, size_t size);
