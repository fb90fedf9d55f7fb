// The host's batch of stamped commands for one client, every fifth tick: the tick up to which the
// client may run, and the commands after the client's acknowledged tick.
//
// Ownership: a packet read owns the queued commands it read and clears them when destroyed, unless
// a receiver moved them out first; a packet written refers to a range of the host's command
// history, which it does not own.
#pragma once

#include "Game/Network/Packets/Packet.h"
#include "Game/World/Commands/QueuedCommands.h"

#include <cstdint>

class WritableQueuedCommandsRange;

class AddCommandsPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::AddCommands;

    AddCommandsPacket()
        : Packet(kPacketId)
    {
    }
    ~AddCommandsPacket() override;

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    // "nextTick" in the tick encoding, then the commands; a count that the bits left cannot hold
    // fails the read before any command is made.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The range to write; the packet does not own it.
    void SetWritableCommands(WritableQueuedCommandsRange* range) { writableCommands = range; }
    QueuedCommands& ReadCommands() { return readCommands; }

    int32_t nextTick = -1;

private:
    QueuedCommands readCommands;
    WritableQueuedCommandsRange* writableCommands = nullptr;
};
