// The faulty reads a card has reported: a value table read at a level it has no value for. The
// card lays itself out twice a frame and is shown for many frames, so each such fault is reported
// the first time only, keyed by the table (definitions outlive every card). Holds a fixed number
// of keys and allocates nothing; past that number every further fault is reported each time
// rather than not at all. Main thread only.
#pragma once

#include "Core/Type/FixedVector.h"

#include <cstdint>

class GameInfoCardReportedReads
{
public:
    static constexpr int32_t kMaxKeyCount = 256;

    // True the first time for the key (which is then remembered), false after.
    bool IsFirstReport(const void* key);
    bool WasReported(const void* key) const;

private:
    FixedVector<const void*, kMaxKeyCount> keys;
};
