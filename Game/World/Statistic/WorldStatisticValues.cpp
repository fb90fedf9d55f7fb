/*
 * Keeps one row per player seat and tests a player index before it reaches a row. The loops run
 * over all seats, used or not, which keeps the number of archived objects fixed.
 */
#include "Game/World/Statistic/WorldStatisticValues.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldStatisticValues)

template <typename Io>
void WorldStatisticValues::Visit(Io& io)
{
    for (int32_t i = 0; i < kPlayerCount; ++i)
        io.Object("playerValues", valuesPerPlayer[i]);
}

uint32_t WorldStatisticValues::GetChecksum() const
{
    // Unsigned, so a sum that overflows wraps around with a defined result.
    uint32_t sum = 0;
    for (int32_t i = 0; i < kPlayerCount; ++i)
        sum += valuesPerPlayer[i].GetChecksum();
    return sum;
}

float WorldStatisticValues::GetPlayerValue(int32_t playerIndex, WorldStatisticType statistic) const
{
    if (!ASSERT_AS(valuesPerPlayer.IsIndexValid(playerIndex), "valuesPerPlayer.IsIndexValid(playerIndex)"))
        return 0.0f;
    return valuesPerPlayer[playerIndex].GetValue(statistic);
}

WorldStatisticRow* WorldStatisticValues::FindPlayerRow(int32_t playerIndex)
{
    if (!ASSERT_AS(valuesPerPlayer.IsIndexValid(playerIndex), "valuesPerPlayer.IsIndexValid(playerIndex)"))
        return nullptr;
    // A pointer to the seat's own row, not a copy: what the caller writes through it changes this
    // object.
    return &valuesPerPlayer[playerIndex];
}

void WorldStatisticValues::ResetPlayerValues()
{
    for (int32_t i = 0; i < kPlayerCount; ++i)
        valuesPerPlayer[i].Reset();
}
