// The run state of a quest entity; archived as its integer.
#pragma once

#include <cstdint>

enum class QuestState : int32_t
{
    // Not given its behaviour yet.
    Invalid = -1,
    // Waiting in the world's schedule.
    Inactive = 0,
    // The world's running quest.
    Active = 1,
    Finished = 2,
};
