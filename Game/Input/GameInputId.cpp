/*
 * Turns a slot number into the input id of that slot by adding it to the first id of a run, so the
 * ids of each run must stay consecutive in the enumeration.
 */
#include "Game/Input/GameInputId.h"

#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kSpecialAbilityInputCount = 4;
constexpr int32_t kItemAbilityInputCount = 8;

GameInputId OffsetInputId(GameInputId first, int32_t index, int32_t count)
{
    // An index equal to count already fails: item slot 8 gives Invalid, not the id that follows
    // slot 7.
    if (!ASSERT_AS(index >= 0 && index < count, "false"))
        return GameInputId::Invalid;
    return static_cast<GameInputId>(static_cast<int32_t>(first) + index);
}
} // namespace

GameInputId GameInputIdUseSpecialAbility(int32_t index)
{
    return OffsetInputId(GameInputId::UseSpecialAbility0, index, kSpecialAbilityInputCount);
}

GameInputId GameInputIdIncreaseSpecialAbilityLevel(int32_t index)
{
    return OffsetInputId(GameInputId::IncreaseSpecialAbilityLevel0, index, kSpecialAbilityInputCount);
}

GameInputId GameInputIdUseItemAbility(int32_t index)
{
    return OffsetInputId(GameInputId::UseItemAbility0, index, kItemAbilityInputCount);
}
