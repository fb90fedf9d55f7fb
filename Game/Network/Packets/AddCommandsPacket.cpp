/*
 * Moves queued commands from a range of the host to the client, which answers each batch with an
 * acknowledgement.
 */
#include "Game/Network/Packets/AddCommandsPacket.h"

#include "Core/Utility/Output.h"
#include "Game/Command/TickFormats.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Game/WorldClient/WorldClient.h"

AddCommandsPacket::~AddCommandsPacket()
{
    readCommands.Clear();
}

void AddCommandsPacket::Read(Archive& archive)
{
    // A packet set up for writing must not be read into.
    ASSERT(writableCommands == NULL);
    ReadTick(archive, "nextTick", nextTick);
    archive.ReadObject("commands", readCommands);
}

void AddCommandsPacket::Write(Archive& archive)
{
    // Without a range nothing is written, not even the tick.
    if (!ASSERT(writableCommands != NULL))
        return;
    WriteTick(archive, "nextTick", nextTick);
    archive.WriteObject("commands", *writableCommands);
}

void AddCommandsPacket::ExecuteOnClient(WorldClient& client)
{
    // Counted before ReceiveCommands, which may move the commands out.
    client.GetEventCapture().RecordCommandsReceived(nextTick, readCommands.Count());
    client.ReceiveCommands(nextTick, readCommands);
    AddCommandsAckPacket ack;
    // Asked after the batch is received; the client's own last complete tick goes back, not
    // nextTick.
    ack.tick = client.GetLastCompleteTick();
    client.GetNetwork().SendPacket(ack, false);
}
