/*
 * Ties a command to a tick and a player, and carries that record through an archive. A record is
 * filled by Setup, Adopt or Read, each of which expects it to hold no command yet, and is emptied
 * by Clear before it is destroyed or filled again. The record owns its command, which is created,
 * cloned and destroyed through g_commandDefSystem.
 */
#include "Game/World/Commands/QueuedCommand.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Command/TickFormats.h"

Pool* g_queuedCommandPool = nullptr;

namespace
{
// The range starts at -1 so that a record without a player can be written too. Its 17 values need
// 5 bits, since 4 bits hold only 16.
constexpr IntFormat kPlayerIndexFormat{IntFormatType::Range, -1, 15, -1};
}

Pool* CreateQueuedCommandPool()
{
    auto* pool = new Pool("QueuedCommandPool", true);
    pool->Setup(sizeof(QueuedCommand), QueuedCommand::kPoolCapacity);
    return pool;
}

QueuedCommand::~QueuedCommand()
{
    ASSERT(command == NULL);
}

void QueuedCommand::Setup(int32_t newTick, int32_t newPlayerIndex, const Command& source)
{
    ASSERT(command == NULL);
    tick = newTick;
    playerIndex = newPlayerIndex;
    if (ASSERT(g_commandDefSystem != NULL))
        command = g_commandDefSystem->CloneCommand(source);
}

// No clone is made: the record owns newCommand from here on, and Clear later hands it to
// g_commandDefSystem to destroy.
void QueuedCommand::Adopt(int32_t newPlayerIndex, Command* newCommand)
{
    ASSERT(tick == -1);
    ASSERT(command == NULL);
    playerIndex = newPlayerIndex;
    command = newCommand;
}

void QueuedCommand::Clear()
{
    // Tick and player are reset before the command is checked, so a record that held no command
    // still ends up blank, although it is reported.
    tick = -1;
    playerIndex = -1;
    if (!ASSERT(command != NULL))
        return;
    if (ASSERT(g_commandDefSystem != NULL))
        g_commandDefSystem->DestroyCommand(command);
    command = nullptr;
}

// The kind goes before the body because Read must know which command to create before it can let
// that command read its own fields.
void QueuedCommand::Write(Archive& archive, int32_t tick, int32_t playerIndex, Command& command)
{
    WriteTick(archive, "tick", tick);
    archive.WriteInt("playerIndex", playerIndex, kPlayerIndexFormat);
    const int32_t commandId = static_cast<int32_t>(command.GetCommandId());
    archive.WriteInt("commandId", commandId, g_commandIdFormat);
    command.Write(archive);
}

void QueuedCommand::Write(Archive& archive)
{
    if (!ASSERT(command != NULL))
        return;
    Write(archive, tick, playerIndex, *command);
}

void QueuedCommand::Read(Archive& archive)
{
    ReadTick(archive, "tick", tick);
    archive.ReadInt("playerIndex", playerIndex, kPlayerIndexFormat);
    if (!ASSERT(command == NULL))
        return;
    int32_t commandId = -1;
    archive.ReadInt("commandId", commandId, g_commandIdFormat);
    if (archive.HasFailed() || !ASSERT(g_commandDefSystem != NULL))
        return;
    // A number that names no kind comes from outside (-1 fits a packet's range; a text holds any
    // number): refused here, before the definitions see it.
    if (commandId >= 0 && commandId < kCommandIdCount)
        command = g_commandDefSystem->CreateCommand(static_cast<CommandId>(commandId));
    // Reached with null both when the number is out of range, such as -1, and when no command was
    // created for a valid one.
    if (command == nullptr)
    {
        archive.ReportErrorFormat("commandId %d names no command", commandId);
        archive.MarkFailed();
        return;
    }
    command->Read(archive);
}
