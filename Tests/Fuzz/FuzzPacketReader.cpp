#include "Fuzz/FuzzPacketReader.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzEntitySystems.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Game/Network/PacketPool.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/PacketWriter.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedPacketSystems.h"

#include <climits>
#include <memory>
#include <vector>

namespace
{
void PacketReaderCheckRewrite(ScopedPacketSystems& end, Packet& packet)
{
    // What a packet read writes from is what its sender wrote from: the command, the history range.
    std::unique_ptr<WritableQueuedCommandsRange> range;
    if (packet.id == WorldPacketId::ExecuteCommand)
    {
        auto& execute = static_cast<ExecuteCommandPacket&>(packet);
        execute.SetWriteCommand(const_cast<Command*>(execute.ReadCommand()));
    }
    else if (packet.id == WorldPacketId::AddCommands)
    {
        auto& add = static_cast<AddCommandsPacket&>(packet);
        range = std::make_unique<WritableQueuedCommandsRange>(&add.ReadCommands(), INT_MIN, INT_MAX);
        add.SetWritableCommands(range.get());
    }
    else if (packet.id == WorldPacketId::SetupWorldWithServerState)
    {
        // Its bytes are a host world's, written only from a world.
        return;
    }
    PacketWriter writer(end.writeBuffer, end.compressBuffer);
    if (!FUZZ_CHECK(writer.WritePacket(packet)))
        return;
    // A private copy: the writer's bytes may lie in a buffer the reader is also given.
    const std::vector<uint8_t> written(writer.GetBytes(), writer.GetBytes() + writer.GetByteCount());
    Packet* again =
        PacketReader::ReadNewPacket(written.data(), static_cast<int32_t>(written.size()), end.decompressBuffer);
    if (!FUZZ_CHECK(again != nullptr))
        return;
    FUZZ_CHECK(again->id == packet.id);
    PacketPool::Release(again);
}
}

void FuzzPacketReader(const uint8_t* data, size_t size)
{
    FuzzOutputScope output({QUEUED_COMMAND_DATA_ASSERTS});
    FuzzEntitySystems entities;
    ScopedCommandSystems commands(ScopedCommandSystems::OverExistingEntitySystems);
    ScopedPacketSystems end;
    // A private copy, so that any read past its end is caught by the address sanitizer.
    const std::vector<uint8_t> bytes(data, data + size);
    Packet* packet =
        PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()), end.decompressBuffer);
    if (packet != nullptr)
    {
        FUZZ_CHECK(!bytes.empty() && static_cast<int32_t>(packet->id) == bytes[0]);
        PacketReaderCheckRewrite(end, *packet);
        PacketPool::Release(packet);
    }
    FUZZ_CHECK(end.GetPool().ObjectCount() == 0);
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
    FUZZ_CHECK(commands.Defs().GetPool().ObjectCount() == 0);
}
