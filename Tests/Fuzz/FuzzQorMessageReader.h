// Fuzz entry of the online service's message reader: the input is one frame. A frame read into
// a message must write back to bytes that read again into the same bytes; any frame must give a
// message or a report, never an assertion or a read outside the frame.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQorMessageReader(const uint8_t* data, size_t size);
