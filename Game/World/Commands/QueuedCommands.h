// Queued commands in tick order: the host's received and stamped commands, a client's commands
// still to run, the commands of a recording being played back. Records come from the
// "QueuedCommandPool", list nodes from the "QueuedCommandListNodeFactory"; both fall back to
// the heap when full.
//
// The ticks never decrease from front to back; an insertion checks this against the front only.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/World/Commands/QueuedCommand.h"

#include <cstdint>

class Command;

class QueuedCommands : public Archivable
{
public:
    using CommandList = List<QueuedCommand*>;
    static constexpr uint32_t kNodeFactoryCapacity = 1000;
    // "count" packs short up to this many records, the common case of a packet.
    static constexpr int32_t kShortCount = 31;
    // The fewest bits a record takes in a packet: "isShortGame", a short "tick" (19), "playerIndex"
    // (5) and "commandId" (5), before its body.
    static constexpr int32_t kMinRecordBits = 30;

    // The position of the first record past a tick and how many records lie before it.
    struct UpToTick
    {
        CommandList::Iterator position;
        int32_t count = 0;
    };

    QueuedCommands();
    QueuedCommands(const QueuedCommands&) = delete;
    QueuedCommands& operator=(const QueuedCommands&) = delete;

    // Reads "count" and that many records, appending each. Reading stops at a record whose
    // command cannot be read (its "commandId" names no kind): that record and all after it are
    // dropped, and the archive is marked failed.
    void Read(Archive& archive) override;
    // "count" and every record.
    void Write(Archive& archive) override;
    // Must be cleared first.
    virtual ~QueuedCommands();

    // Appends command itself (not a copy), with playerIndex and no tick.
    void AppendCommand(Command* command, int32_t playerIndex);
    // Appends a copy of command at tick.
    void AddCommand(const Command& command, int32_t playerIndex, int32_t tick);
    // Appends an empty record for the caller to fill.
    QueuedCommand& AddEmpty();
    // Clears, destroys and releases every record, front first.
    void Clear();
    // Removes the front records whose tick is before tick; answers how many.
    int32_t RemoveBeforeTick(int32_t tick);
    // Clears, destroys and releases the front record.
    void RemoveFront();
    // The front record itself, command and all, to the end of destination.
    void MoveFrontTo(QueuedCommands& destination);
    // The first record whose tick is after tick (or the end); a record out of order ends the walk.
    UpToTick GetCommandsUpToTick(int32_t tick);

    int32_t Count() const { return queuedCommands.Count(); }
    bool IsEmpty() const { return queuedCommands.IsEmpty(); }
    CommandList::Iterator Begin() { return queuedCommands.Begin(); }
    CommandList::Iterator End() { return queuedCommands.End(); }
    QueuedCommand* Front();

    static ElementCountOptions CountOptions();

private:
    QueuedCommand* NewRecord();
    void DestroyRecord(QueuedCommand* record);

    CommandList queuedCommands;
};

// The "QueuedCommandListNodeFactory", g_queuedCommandListNodeFactory.
extern ListNodeFactory* g_queuedCommandListNodeFactory;
ListNodeFactory* CreateQueuedCommandListNodeFactory();
