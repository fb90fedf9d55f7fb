// Fuzz entry of the packet reader: the input is one received ENet packet of any kind, read with
// its fields. Whatever it holds, the reader gives one packet of the input's kind or nothing, fails
// no assertion beyond those of command bodies on bad data, never takes a buffer beyond what the
// bytes can hold, and gives every packet, command and queued record back; a packet read is
// written again and reads back as its kind.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzPacketReader(const uint8_t* data, size_t size);
