// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A match search in progress.
#pragma once

#include "Game/Qor/Generated/MatchSearch.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class MatchSearchingState : public RecordOf<MatchSearchingState>
{
public:
    DateTime startTime;
    DynamicVector<MatchSearch> matchSearches;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Time("startTime", startTime);
        io.List("matchSearches", matchSearches);
    }
};
} // namespace Qor
