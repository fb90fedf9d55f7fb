// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// Last hits, spawns and points of one kind of unit in a last-hit challenge.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class UnitInfo : public RecordOf<UnitInfo>
{
public:
    DynamicString name;
    int32_t killCount = 0;
    int32_t spawnCount = 0;
    int32_t pointsGained = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("name", name);
        io.Int("killCount", killCount);
        io.Int("spawnCount", spawnCount);
        io.Int("pointsGained", pointsGained);
    }
};
} // namespace Qor
