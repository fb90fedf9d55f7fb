// The kinds of unit moves, archived as numbers.
#pragma once

#include <cstdint>

// The value 3 is kept without a name: its number must stay free for states that carry it.
enum class UnitMovePhysicsMoveType : int32_t
{
    Invalid = -1,
    MoveToPosition = 0,
    MoveToEntityBoundary = 1,
    MoveToEntityPosition = 2,
    MoveInDirection = 4,
    TurnToEntity = 5,
    TurnToPosition = 6,
    TurnToDirection = 7,
};

// Whether a move of the type changes the unit's position: true for 0 to 4; another value than
// -1 to 7 is reported and answers false.
bool DoesMoveTypeMoveLinearly(UnitMovePhysicsMoveType moveType);
