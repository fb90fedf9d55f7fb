// Fuzz entry of the message connection's event queue above its socket: a raw peer on
// loopback sends the input's bytes in chunks to a connected client, whose owner hands
// the events over only after the peer is done. The owner must see the stream's frames
// whole and in order, as many as the bound of queued bytes lets wait, and a
// Disconnected after the last one exactly when the client closed the connection (a
// length above the maximum, or the owner too far behind). The input's first byte sets
// the largest payload (4 bytes a step), the second the queue's bound (64 bytes a step),
// the third the length of a list of chunk sizes, the list follows and the rest is the
// byte stream.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzAsioCompletionPortClient(const uint8_t* data, size_t size);
