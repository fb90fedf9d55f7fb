// The base of a packet kind with fields: the kind visits its fields once, in wire order, through
// Visit(io), which serves reading and writing alike, so the two cannot drift apart.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Network/Packets/Packet.h"

template <typename Derived>
class PacketOf : public Packet
{
public:
    using Packet::Packet;

    void Read(Archive& archive) override
    {
        FieldReader io{archive};
        static_cast<Derived*>(this)->Visit(io);
    }
    void Write(Archive& archive) override
    {
        FieldWriter io{archive};
        static_cast<Derived*>(this)->Visit(io);
    }
};
