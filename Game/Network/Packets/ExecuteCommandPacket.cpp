/*
 * Carries one command from a client to the host. Read makes the command from its definition and
 * fills it; ExecuteOnServer then puts it through a row of checks and hands it to the server with
 * the sender's player index. A command refused by a check stays with the packet, whose destructor
 * gives it back to the definition system.
 */
#include "Game/Network/Packets/ExecuteCommandPacket.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/Command/CommandDef.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Command/CommandId.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

ExecuteCommandPacket::~ExecuteCommandPacket()
{
    // Null after TakeCommand or a read that made no command, so nothing is destroyed twice.
    if (readCommand != nullptr && ASSERT(g_commandDefSystem != NULL))
        g_commandDefSystem->DestroyCommand(readCommand);
}

Command* ExecuteCommandPacket::TakeCommand()
{
    // Clearing the field is what passes the ownership on: the destructor then finds nothing to
    // destroy.
    Command* command = readCommand;
    readCommand = nullptr;
    return command;
}

void ExecuteCommandPacket::Read(Archive& archive)
{
    // A second read would overwrite the pointer and lose the first command.
    if (!ASSERT_AS(readCommand == NULL, "readCommandPtr == NULL"))
        return;
    int32_t id = -1;
    archive.ReadInt("commandId", id, g_commandIdFormat);
    if (archive.HasFailed())
        return;
    commandId = static_cast<CommandId>(id);
    // -1 fits the range but names no kind; the body's length is unknown, so nothing can follow.
    CommandDef* def = id != -1 && g_commandDefSystem != nullptr ? g_commandDefSystem->GetDef(commandId) : nullptr;
    readCommand = def != nullptr ? def->CreateCommand() : nullptr;
    if (readCommand == nullptr)
    {
        archive.ReportErrorFormat("commandId %d names no command that can be made", id);
        archive.MarkFailed();
        return;
    }
    // Only the body is measured: with a count of 6 after the id and 20 after the body, the command
    // keeps 14.
    const int32_t byteCountBefore = archive.GetByteCount();
    readCommand->Read(archive);
    ASSERT_AS(readCommand->SizeInArchive() == 0, "sizeInArchive == 0");
    readCommand->SetSizeInArchive(archive.GetByteCount() - byteCountBefore);
}

void ExecuteCommandPacket::Write(Archive& archive)
{
    if (!ASSERT_AS(writeCommand != NULL, "writeCommandPtr != NULL"))
        return;
    // The id is taken from the command itself, so the id written always matches the body after it.
    commandId = writeCommand->GetCommandId();
    int32_t id = static_cast<int32_t>(commandId);
    archive.WriteInt("commandId", id, g_commandIdFormat);
    writeCommand->Write(archive);
}

void ExecuteCommandPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "CommandId", "%s", LogEnumText(commandId));
}

void ExecuteCommandPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // Nothing to run if the read failed or the command was taken already.
    if (!ASSERT_AS(readCommand != NULL, "readCommandPtr != NULL"))
        return;
    if (!server.IsGameStarted())
    {
        OUTPUT_PRINT("WorldServer ignoring ExecuteCommandPacket. IsGameStarted:false.");
        return;
    }
    const WorldServerSetupParams& setup = server.GetSetupParams();
    if (!setup.WillExecuteAnyCommands)
    {
        OUTPUT_PRINT("WorldServer ignoring ExecuteCommandPacket. willExecuteAnyCommands:false.");
        return;
    }
    // Debug actions need a permission of their own on top of the general one above.
    if (commandId == CommandId::ExecuteDebugAction && !setup.WillExecuteDebugCommands)
    {
        OUTPUT_PRINT("WorldServer ignoring ExecuteCommandPacket. willExecuteDebugCommands:false.");
        return;
    }
    // A client's own checksum would make every other client see a mismatch that is not there.
    if (IsHostOnlyCommand(commandId))
    {
        OUTPUT_PRINT("WorldServer ignoring ExecuteCommandPacket. The host alone issues it. { SocketUid:%d , "
                     "CommandId:%s }",
                     sender.SocketUid(), ToString(commandId));
        return;
    }
    // The player is found from the connection, not from the packet, so a client cannot name
    // another player's seat.
    const int32_t playerIndex = server.GetLobby().playerSlots.FindSlotIndexBySocketUid(sender.SocketUid());
    if (playerIndex == -1)
    {
        OUTPUT_PRINT("WorldServer received ExecuteCommand for invalid client. SocketUid:%d", sender.SocketUid());
        return;
    }
    // Recorded only once every check has passed; refused commands leave just their log line.
    server.GetEventCapture().RecordCommandReceived(static_cast<uint32_t>(sender.SocketUid()),
                                                   static_cast<int32_t>(commandId));
    server.ReceiveCommand(TakeCommand(), playerIndex);
}
