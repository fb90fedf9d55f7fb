// Fuzz entry of the message connection's frame reassembly, end to end: a raw
// peer on loopback sends the input's bytes in chunks to a socket bound to a
// completion port, and the payloads the socket hands on, and whether it closes
// the connection, are checked against the frames the bytes hold. The input's
// first byte sets the largest payload the port accepts (4 bytes a step), the
// second gives the length of a list of chunk sizes, the list follows and the
// rest is the byte stream.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzAsioCompletionPortSocket(const uint8_t* data, size_t size);
