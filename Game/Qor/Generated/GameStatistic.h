// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// One statistic of a match, a value for each player in the order of the report's players.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GameStatistic : public RecordOf<GameStatistic>
{
public:
    DynamicString name;
    DynamicVector<float> playerValues;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("name", name);
        io.List("playerValues", playerValues);
    }
};
} // namespace Qor
