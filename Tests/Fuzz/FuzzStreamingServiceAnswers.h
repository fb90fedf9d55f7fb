// Fuzz entry of the answers of the streaming service's protocol: the input's first byte picks the
// answer (token, log-in, chat connection, chat events, empty, live streams), the rest is its body.
// Whatever the bytes, nothing asserts, a refused answer leaves nothing read, and every text read
// fits its buffer, whole characters only.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzStreamingServiceAnswers(const uint8_t* data, size_t size);
