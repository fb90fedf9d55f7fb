// The kinds of unit moves and the progress of each part (linear, angular) of a move. Both are
// archived as numbers.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

// Archived as its number only, so it has no name table; the value 3 has no name: a move of that
// kind is refused where its destination is worked out.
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
constexpr int32_t kUnitMovePhysicsMoveTypeCount = 8;

// Whether a move of the type changes the unit's position: true for 0 to 4; another value than
// -1 to 7 is reported and answers false.
bool DoesMoveTypeMoveLinearly(UnitMovePhysicsMoveType moveType);

// -1 before the first move.
#define UNIT_MOVE_DONE_STATE_VALUES(VALUE) \
    VALUE(NotDone)                         \
    VALUE(Done)                            \
    VALUE(Failed)                          \
    VALUE(Stopped)
DEFINE_LISTED_ENUM(UnitMoveDoneState, kUnitMoveDoneStateCount, UNIT_MOVE_DONE_STATE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// Done, Failed and Stopped end a part of the move.
inline bool IsTerminal(UnitMoveDoneState state)
{
    return state == UnitMoveDoneState::Done || state == UnitMoveDoneState::Failed ||
           state == UnitMoveDoneState::Stopped;
}
