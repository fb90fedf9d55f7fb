/*
 * Supplies the names of the group ids, after a compile-time check that Flair is the last value
 * below the count.
 */
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

static_assert(static_cast<int32_t>(UnitMeshPointGroupId::Flair) + 1 == kUnitMeshPointGroupIdCount);
// The names stand in the order of the header's value list; a group inserted there needs its name
// at the same place here.
DEFINE_ENUM_NAMES(UnitMeshPointGroupId, kUnitMeshPointGroupIdCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Addon0",
                  "Addon1", "Addon2", "Addon3", "Addon4", "Addon5", "Addon6", "Addon7", "Addon8", "Addon9", "Target",
                  "Face", "LeftHand", "LeftHand1", "RightHand", "RightHand1", "LeftFoot", "LeftFoot1", "LeftFoot2",
                  "LeftFoot3", "RightFoot", "RightFoot1", "RightFoot2", "RightFoot3", "Overhead", "OverheadOverride",
                  "CenterOfGravity", "Flair")
