// Fuzz entry of the packet reader: the input is one received ENet packet. Whatever it holds, the
// reader gives one packet of the input's kind or nothing, never fails an assertion, never takes
// a buffer beyond what the bytes can hold, and gives every packet back to the pool; a packet
// read is written again and reads back the same.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzPacketReader(const uint8_t* data, size_t size);
