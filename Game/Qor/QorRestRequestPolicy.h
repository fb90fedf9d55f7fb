// What a request of the REST client does with the one response of its address: whether it may
// queue a transfer now, and whether it first marks (or empties) a response it already has.
#pragma once

#include <cstdint>

enum class QorRestFetchType : int32_t
{
    // Queues a transfer when the response is marked as needing one.
    Fetch = 0,
    // Only finds or creates the response; never queues.
    LookupOnly = 1,
};

enum class QorRestRefreshType : int32_t
{
    // Leaves an existing response as it is.
    None = 0,
    // Marks an existing response as needing a transfer.
    Refetch = 1,
    // Marks it, empties it and announces the empty state through its signal at once.
    Reset = 2,
};

struct QorRestRequestPolicy
{
    QorRestFetchType fetch = QorRestFetchType::Fetch;
    QorRestRefreshType refresh = QorRestRefreshType::None;
};
