/*
 * Holds an owning list of records whose memory comes from one pool and whose list nodes come from
 * a shared factory. Both globals are created elsewhere: the factory must exist before a queue is
 * constructed, and the pool before a record is added. Records enter at the back and leave at the
 * front, either destroyed or moved whole to another queue. Lookups by tick stop at the first
 * record that does not fit, so they depend on the ticks being in order.
 */
#include "Game/World/Commands/QueuedCommands.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"

#include <cstring>
#include <new>

ListNodeFactory* g_queuedCommandListNodeFactory = nullptr;

ListNodeFactory* CreateQueuedCommandListNodeFactory()
{
    return new ListNodeFactory("QueuedCommandListNodeFactory", QueuedCommands::CommandList::kNodeSize,
                               QueuedCommands::kNodeFactoryCapacity);
}

QueuedCommands::QueuedCommands()
    : queuedCommands(g_queuedCommandListNodeFactory)
{
}

QueuedCommands::~QueuedCommands()
{
    ASSERT_AS(queuedCommands.Count() == 0, "queuedCommands.Count() == 0");
}

// Reading, writing and WritableQueuedCommandsRange share these options; a count packed one way and
// read another would misalign everything after it.
ElementCountOptions QueuedCommands::CountOptions()
{
    ElementCountOptions options;
    options.withinMaxCount = kShortCount;
    return options;
}

QueuedCommand* QueuedCommands::NewRecord()
{
    if (!ASSERT(g_queuedCommandPool != NULL))
        return nullptr;
    void* memory = g_queuedCommandPool->Allocate(sizeof(QueuedCommand));
    if (memory == nullptr)
        return nullptr;
    // The pool gives raw memory, so the record is constructed in place; DestroyRecord mirrors this
    // with an explicit destructor call before the release.
    return new (memory) QueuedCommand();
}

// The record must hold no command by now, since its destructor checks for that.
void QueuedCommands::DestroyRecord(QueuedCommand* record)
{
    record->~QueuedCommand();
    g_queuedCommandPool->Release(record);
}

QueuedCommand* QueuedCommands::Front()
{
    if (!ASSERT(!queuedCommands.IsEmpty()))
        return nullptr;
    return *queuedCommands.Begin();
}

void QueuedCommands::AppendCommand(Command* command, int32_t playerIndex)
{
    QueuedCommand* record = NewRecord();
    if (record == nullptr)
        return;
    record->Adopt(playerIndex, command);
    queuedCommands.PushBack(record);
}

void QueuedCommands::AddCommand(const Command& command, int32_t playerIndex, int32_t tick)
{
    if (!queuedCommands.IsEmpty())
        ASSERT_AS((*queuedCommands.Begin())->Tick() <= tick, "(*queuedCommands.Begin())->Tick() <= tick");
    QueuedCommand* record = NewRecord();
    if (record == nullptr)
        return;
    record->Setup(tick, playerIndex, command);
    queuedCommands.PushBack(record);
}

QueuedCommand& QueuedCommands::AddEmpty()
{
    QueuedCommand* record = NewRecord();
    // The caller gets a reference in either case, but this one is not in the queue, so what is
    // filled into it is never run or written from here.
    if (record == nullptr)
        return DummyElement<QueuedCommand>();
    queuedCommands.PushBack(record);
    return *record;
}

void QueuedCommands::RemoveFront()
{
    QueuedCommand* record = Front();
    if (record == nullptr)
        return;
    // A record from AddEmpty may never have received a command, and Clear would report that, so it
    // is skipped for such a record.
    if (record->GetCommand() != nullptr)
        record->Clear();
    DestroyRecord(record);
    queuedCommands.Erase(queuedCommands.Begin());
}

void QueuedCommands::Clear()
{
    while (!queuedCommands.IsEmpty())
        RemoveFront();
}

void QueuedCommands::MoveFrontTo(QueuedCommands& destination)
{
    QueuedCommand* record = Front();
    if (record == nullptr)
        return;
    // Only the list node is given up here. The record pointer stays valid, so the command is
    // neither cloned nor destroyed, and the tick order of destination is not checked.
    queuedCommands.Erase(queuedCommands.Begin());
    destination.queuedCommands.PushBack(record);
}

int32_t QueuedCommands::RemoveBeforeTick(int32_t tick)
{
    int32_t removed = 0;
    // The comparison is strict: with ticks 3, 5, 5, 8 and tick 5, only the first record goes and
    // the answer is 1.
    while (!queuedCommands.IsEmpty() && (*queuedCommands.Begin())->Tick() < tick)
    {
        RemoveFront();
        ++removed;
    }
    return removed;
}

QueuedCommands::UpToTick QueuedCommands::GetCommandsUpToTick(int32_t tick)
{
    UpToTick result{queuedCommands.Begin(), 0};
    // Starting at -1 lets records that have no tick yet pass the order check.
    int32_t previousTick = -1;
    while (result.position != queuedCommands.End())
    {
        const int32_t recordTick = (*result.position)->Tick();
        // With ticks 3, 5, 4, 8 and a limit of 6, the walk passes 3 and 5, then stops at 4 because
        // it is below 5; the count is 2.
        if (recordTick > tick || recordTick < previousTick)
            break;
        previousTick = recordTick;
        ++result.position;
        ++result.count;
    }
    return result;
}

void QueuedCommands::Read(Archive& archive)
{
    ASSERT_AS(queuedCommands.Count() == 0, "queuedCommands.Count() == 0");
    int32_t count = 0;
    archive.ReadElementCount("count", count, CountOptions());
    // Where the room is counted in bits (a packet), a record takes at least its tick, player and
    // kind: a count that the bits left cannot hold is refused before any record is made.
    const char* unit = "";
    const int32_t room = archive.GetRemainingElementRoom(unit);
    // The division rounds down: 100 bits left allow at most 3 records, so a count of 4 is refused.
    // A negative room, or one in another unit, skips this check.
    if (room >= 0 && std::strcmp(unit, "bits") == 0 && count > room / kMinRecordBits)
    {
        archive.ReportErrorFormat("count of queued commands exceeds the bits left. requested = %d , bits left = %d",
                                  count, room);
        archive.MarkFailed();
        return;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        QueuedCommand* record = NewRecord();
        if (record == nullptr)
            return;
        record->Read(archive);
        if (record->GetCommand() == nullptr || archive.HasFailed())
        {
            // Nothing after a record that could not be read whole lines up with the fields.
            archive.MarkFailed();
            // A command may have been created and then failed while reading its body; it must be
            // destroyed first, because the record's destructor expects none.
            if (record->GetCommand() != nullptr)
                record->Clear();
            DestroyRecord(record);
            return;
        }
        // Only records read whole are appended, and those appended before a later failure stay in
        // the queue.
        queuedCommands.PushBack(record);
    }
}

void QueuedCommands::Write(Archive& archive)
{
    archive.WriteElementCount("count", queuedCommands.Count(), CountOptions());
    for (CommandList::Iterator i = queuedCommands.Begin(); i != queuedCommands.End(); ++i)
        (*i)->Write(archive);
}
