// A command bound to the tick at which it runs and to the player who issued it. The same record
// serves match packets, recordings and saved command lists.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class Command;
class Pool;

class QueuedCommand : public Archivable
{
public:
    static constexpr uint32_t kPoolCapacity = 1000;

    QueuedCommand() = default;
    QueuedCommand(const QueuedCommand&) = delete;
    QueuedCommand& operator=(const QueuedCommand&) = delete;

    // Reads "isShortGame", "tick", "playerIndex", "commandId" and the command's body. A
    // "commandId" naming no kind is reported and leaves the record without a command, and the
    // archive marked failed: the body's length is unknown, so nothing after it can be read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Must be cleared first.
    virtual ~QueuedCommand();

    // The record of the three values, without a QueuedCommand object (the recorder's form).
    static void Write(Archive& archive, int32_t tick, int32_t playerIndex, Command& command);

    // Stores tick and player index and a copy of command.
    void Setup(int32_t newTick, int32_t newPlayerIndex, const Command& command);
    // Takes command itself, with no tick yet.
    void Adopt(int32_t newPlayerIndex, Command* newCommand);
    // Back to no tick, no player and no command, destroying the command.
    void Clear();

    int32_t Tick() const { return tick; }
    void SetTick(int32_t newTick) { tick = newTick; }
    int32_t PlayerIndex() const { return playerIndex; }
    Command* GetCommand() const { return command; }

private:
    int32_t tick = -1;
    int32_t playerIndex = -1;
    Command* command = nullptr;
};

// The "QueuedCommandPool" of records, g_queuedCommandPool.
extern Pool* g_queuedCommandPool;
Pool* CreateQueuedCommandPool();
