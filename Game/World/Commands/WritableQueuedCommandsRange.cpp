/*
 * Picks a run of records out of a queue it neither owns nor changes, and writes them in the layout
 * QueuedCommands::Read expects. It relies on the queue being in tick order.
 */
#include "Game/World/Commands/WritableQueuedCommandsRange.h"

#include "Core/Utility/Output.h"
#include "Game/World/Commands/QueuedCommands.h"

WritableQueuedCommandsRange::WritableQueuedCommandsRange(QueuedCommands* commands, int32_t beginTick, int32_t endTick)
    : commands(commands)
    , beginTick(beginTick)
    , endTick(endTick)
{
    ASSERT(commands != NULL);
    ASSERT(beginTick <= endTick);
}

void WritableQueuedCommandsRange::Read(Archive&)
{
    ASSERT(false);
}

void WritableQueuedCommandsRange::Write(Archive& archive)
{
    if (!ASSERT(commands != NULL))
        return;
    QueuedCommands::CommandList::Iterator first = commands->Begin();
    while (first != commands->End() && (*first)->Tick() <= beginTick)
        ++first;
    // The count precedes the records in the archive, so the window is measured first. With ticks
    // 10, 11, 12, 13 and a window from 10 to 12, it holds 11 and 12 and the count is 2.
    int32_t count = 0;
    QueuedCommands::CommandList::Iterator last = first;
    while (last != commands->End() && (*last)->Tick() <= endTick)
    {
        ++last;
        ++count;
    }
    archive.WriteElementCount("count", count, QueuedCommands::CountOptions());
    for (QueuedCommands::CommandList::Iterator i = first; i != last; ++i)
        (*i)->Write(archive);
}
