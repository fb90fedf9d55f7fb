// Fuzz entry of the queued-command record stream of match packets, recordings and saved command
// lists. The input's first byte holds options (bit 0: the binary archive, else the text one); the
// rest is the stream, read as a QueuedCommands record.
#pragma once

#include <cstddef>
#include <cstdint>

// What a queued-command stream reports by assertion on bad data: a command id naming no kind, a
// definition index naming no definition, and an ability without its active targeting.
#define QUEUED_COMMAND_DATA_ASSERTS                                                                       \
    "IsIndexValid(i)", "g_entityDefSystem != NULL && g_entityDefSystem->IsEntityDefIndexValid(defIndex)", \
        "ability != NULL"

void FuzzQueuedCommands(const uint8_t* data, size_t size);
