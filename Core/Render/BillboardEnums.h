// How a billboard is held to the camera and where its quad is anchored.
#pragma once

#include "Core/Type/EnumNames.h"

enum class BillboardAxisConstraints : int32_t
{
    Invalid = -1,
    None = 0,
    Single,
    Double,
};
constexpr int32_t kBillboardAxisConstraintsCount = 3;
const EnumNames& GetEnumNames(BillboardAxisConstraints);
EnumReflectionEntry GetEnumReflectionEntry(BillboardAxisConstraints);

enum class BillboardAnchor : int32_t
{
    Invalid = -1,
    Center = 0,
    CenterLeft,
    CenterRight,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
};
constexpr int32_t kBillboardAnchorCount = 9;
const EnumNames& GetEnumNames(BillboardAnchor);
EnumReflectionEntry GetEnumReflectionEntry(BillboardAnchor);
