// The named attachment points of a mesh; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class MeshPointId : int32_t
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
    Target0,
    Target1,
    Target2,
    Target3,
    Target4,
    Target5,
    Target6,
    Target7,
    Target8,
    Target9,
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
    TailTip,
    Overhead,
    OverheadOverride,
    CenterOfGravity,
    Flair0,
    Flair1,
    Flair2,
    Flair3,
};
constexpr int32_t kMeshPointIdCount = 41;
const EnumNames& GetEnumNames(MeshPointId);
EnumReflectionEntry GetEnumReflectionEntry(MeshPointId);
