// Writes the queued commands of a window of ticks (after beginTick, up to endTick) as a
// QueuedCommands record, for the host's command packets; the receiver reads it as a plain
// QueuedCommands.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class QueuedCommands;

class WritableQueuedCommandsRange final : public Archivable
{
public:
    WritableQueuedCommandsRange(QueuedCommands* commands, int32_t beginTick, int32_t endTick);

    // Write only: reported, and nothing is read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    QueuedCommands* commands;
    int32_t beginTick;
    int32_t endTick;
};
