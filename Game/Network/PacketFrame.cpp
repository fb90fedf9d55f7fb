/*
 * Packs and unpacks the length by shifts, so the machine's byte order plays no part: 300 becomes
 * 44, 1, 0, 0.
 */
#include "Game/Network/PacketFrame.h"

void PacketFrame::WriteHeader(uint8_t* frame, WorldPacketId id, uint32_t bodySize)
{
    frame[0] = static_cast<uint8_t>(id);
    for (int32_t i = 0; i < 4; ++i)
        frame[1 + i] = static_cast<uint8_t>(bodySize >> (8 * i));
}

uint32_t PacketFrame::ReadBodySize(const uint8_t* frame)
{
    uint32_t bodySize = 0;
    for (int32_t i = 0; i < 4; ++i)
        bodySize |= static_cast<uint32_t>(frame[1 + i]) << (8 * i);
    return bodySize;
}
