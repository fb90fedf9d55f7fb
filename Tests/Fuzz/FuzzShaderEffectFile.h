// Fuzz entry of the effect-file reader: the input is the file's text. A text that reads must
// hold only checked techniques, and reading it again gives the same result.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzShaderEffectFile(const uint8_t* data, size_t size);
