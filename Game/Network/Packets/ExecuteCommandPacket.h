// A client's command of its player, for the host to stamp, run and pass on.
//
// Ownership: a packet read owns the command it made from the command's definition and gives it
// back to the definition when destroyed, unless the host took it (TakeCommand); a packet written
// refers to the sender's command, which it does not own.
#pragma once

#include "Game/Command/CommandId.h"
#include "Game/Network/Packets/Packet.h"

class Command;

class ExecuteCommandPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ExecuteCommand;

    ExecuteCommandPacket()
        : Packet(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;
    ~ExecuteCommandPacket() override;

    // "commandId", then the command's body with no label. An id of -1 or without a definition
    // fails the read; the command keeps the byte count its body took.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Log(const char* prefix) override;

    // The command to write; the packet does not own it.
    void SetWriteCommand(Command* command) { writeCommand = command; }
    // The command read, handed over with its ownership; null when there is none.
    Command* TakeCommand();
    const Command* ReadCommand() const { return readCommand; }

    CommandId commandId = CommandId::Invalid;

private:
    Command* readCommand = nullptr;
    Command* writeCommand = nullptr;
};
