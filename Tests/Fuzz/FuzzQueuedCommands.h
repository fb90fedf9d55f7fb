// Fuzz entry of the queued-command record stream of match packets, recordings and saved command
// lists. The input's first byte holds options (bit 0: the binary archive, else the text one); the
// rest is the stream, read as a QueuedCommands record.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQueuedCommands(const uint8_t* data, size_t size);
