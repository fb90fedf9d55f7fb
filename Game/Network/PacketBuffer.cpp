/*
 * Keeps one heap array for its owner; pointer and capacity change together, so capacity 0 goes
 * with a null pointer.
 */
#include "Game/Network/PacketBuffer.h"

#include "Core/Utility/Output.h"

PacketBuffer::~PacketBuffer()
{
    ASSERT_AS(bytes == nullptr, "_bytes == NULL");
    Free();
}

void PacketBuffer::Allocate(int32_t newCapacity)
{
    Free();
    if (newCapacity <= 0)
        return;
    bytes = new uint8_t[static_cast<uint32_t>(newCapacity)];
    capacity = newCapacity;
}

void PacketBuffer::Free()
{
    delete[] bytes;
    bytes = nullptr;
    capacity = 0;
}
