// The groups of mesh points that abilities spawn from and attach to.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class UnitMeshPointGroupId : int32_t
{
    Invalid = -1,
    Addon0 = 0,
    Addon1,
    Addon2,
    Addon3,
    Addon4,
    Addon5,
    Addon6,
    Addon7,
    Addon8,
    Addon9,
    Target,
    Face,
    LeftHand,
    LeftHand1,
    RightHand,
    RightHand1,
    LeftFoot,
    LeftFoot1,
    LeftFoot2,
    LeftFoot3,
    RightFoot,
    RightFoot1,
    RightFoot2,
    RightFoot3,
    Overhead,
    OverheadOverride,
    CenterOfGravity,
    Flair,
};
constexpr int32_t kUnitMeshPointGroupIdCount = 28;
const EnumNames& GetEnumNames(UnitMeshPointGroupId);
