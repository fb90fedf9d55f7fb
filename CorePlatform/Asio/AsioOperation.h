// One outstanding socket operation (stands in for the overlapped record,
// OverlappedEx, of the Windows completion port): a receive into the socket's
// own buffer, or the send of one whole frame. Send records and their frame
// buffers come from the port's pools.
#pragma once

#include "CorePlatform/Asio/AsioOperationUsage.h"

#include <cstdint>

struct AsioOperation
{
    AsioOperationUsage usage = AsioOperationUsage::Invalid;
    // Bytes of the buffer: the whole frame of a send, the capacity of a receive.
    uint32_t length = 0;
    uint8_t* data = nullptr;
    // Bytes of a send the system has taken so far; the rest is sent again.
    uint32_t sentCount = 0;
    // The next send queued behind this one on its socket.
    AsioOperation* next = nullptr;
};
