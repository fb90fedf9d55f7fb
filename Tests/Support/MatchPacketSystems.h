// What the match packets need for one test scope. MatchPacketEnd: the packet pool and one network
// end's buffers, with the two ways a test sends a packet: its fields alone through a packet archive,
// or whole through the writer and the reader as a peer receives it. MatchPacketSystems adds the
// command layer over two entity definitions ("Player" at index 0 and "TeamRed" at index 1, for the
// ids that travel by index); a test over a world of its own keeps that world's layer and uses the
// end alone.
#pragma once

#include "Core/Utility/BitStreamWriter.h"
#include "Game/Network/PacketArchive.h"
#include "Game/Network/PacketPool.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/PacketWriter.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Support/PlayerAndTeamDefs.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedPacketSystems.h"

#include <cstdint>
#include <memory>
#include <vector>

// Releases a packet of the pool at the end of its scope.
struct PacketReleaser
{
    void operator()(Packet* packet) const { PacketPool::Release(packet); }
};
using PooledPacket = std::unique_ptr<Packet, PacketReleaser>;

struct WrittenPacketFields
{
    std::vector<uint8_t> bytes;
    uint32_t bitCount = 0;
};

class MatchPacketEnd
{
public:
    MatchPacketEnd() = default;
    MatchPacketEnd(const MatchPacketEnd&) = delete;
    MatchPacketEnd& operator=(const MatchPacketEnd&) = delete;

    // The fields as Write puts them into a packet archive, without the kind's byte.
    static WrittenPacketFields WriteFields(Packet& packet)
    {
        BitStreamWriter stream(nullptr, 0);
        {
            PacketArchive archive(stream);
            packet.Write(archive);
        }
        return {std::vector<uint8_t>(stream.GetData(), stream.GetData() + stream.GetByteCount()), stream.GetBitCount()};
    }

    // The bytes of the ENet packet, framed as they travel.
    std::vector<uint8_t> Frame(Packet& packet)
    {
        PacketWriter writer(packets.writeBuffer, packets.compressBuffer);
        if (!writer.WritePacket(packet))
            return {};
        return std::vector<uint8_t>(writer.GetBytes(), writer.GetBytes() + writer.GetByteCount());
    }

    // The bytes of a batch of no commands that lets a client run up to nextTick, as the host sends it.
    std::vector<uint8_t> FrameEmptyCommandBatch(int32_t nextTick)
    {
        QueuedCommands history;
        WritableQueuedCommandsRange range(&history, 0, nextTick);
        AddCommandsPacket batch;
        batch.nextTick = nextTick;
        batch.SetWritableCommands(&range);
        return Frame(batch);
    }

    // What a peer reads from bytes; null when it drops them.
    PooledPacket Receive(const std::vector<uint8_t>& bytes)
    {
        return PooledPacket(
            PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()), packets.decompressBuffer));
    }

    PooledPacket Create(WorldPacketId id) { return PooledPacket(PacketPool::Create(id)); }

    Pool& PacketPoolOfScope() { return packets.GetPool(); }

private:
    ScopedPacketSystems packets;
};

class MatchPacketSystems : public MatchPacketEnd
{
public:
    MatchPacketSystems() { LoadPlayerAndTeamDefs(folder, commands.Entities()); }

    CommandDefSystem& CommandDefs() { return commands.Defs(); }

private:
    ScopedDataFolder folder;
    ScopedCommandSystems commands;
};
