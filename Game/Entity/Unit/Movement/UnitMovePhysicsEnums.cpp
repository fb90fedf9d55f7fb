/*
 * Sorts moves by number alone: 0 to 4 change the position, so the unnamed 3 counts as linear,
 * while 5 to 7 only turn.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

#include "Core/Utility/Output.h"

bool DoesMoveTypeMoveLinearly(UnitMovePhysicsMoveType moveType)
{
    const int32_t value = static_cast<int32_t>(moveType);
    if (!ASSERT_AS(value >= -1 && value <= 7, "false"))
        return false;
    return value >= 0 && value <= 4;
}
