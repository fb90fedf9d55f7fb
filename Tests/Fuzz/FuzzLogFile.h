// Fuzz entry of the log read back from the user folder: the input's bytes are the log
// file as it lies on disk (any bytes, any line ends, with or without the UTF-8 mark),
// which the output reads back whole and then goes on appending to. What it reads holds
// no more characters than the file, the file keeps every byte, and the log stays open.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzLogFile(const uint8_t* data, size_t size);
