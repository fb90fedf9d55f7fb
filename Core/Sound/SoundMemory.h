// The memory the sound system works in: one block it allocates at set-up and
// hands to the sound library, and the use at which it releases sound data that
// nothing refers to. Constants, ready before any code runs.
#pragma once

#include <cstdint>

// 50 MiB: at or above this use, after a sound that is not streamed was created,
// unreferenced sound data is released.
inline constexpr uint32_t g_soundMemoryBudget = 52428800;
// The budget and 25 MiB of headroom: 75 MiB.
inline constexpr uint32_t g_soundMemoryBlockSize = g_soundMemoryBudget + 26214400;
