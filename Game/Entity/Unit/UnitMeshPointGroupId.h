// The groups of mesh points that abilities spawn from and attach to.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define UNIT_MESH_POINT_GROUP_ID_VALUES(VALUE) \
    VALUE(Addon0)                              \
    VALUE(Addon1)                              \
    VALUE(Addon2)                              \
    VALUE(Addon3)                              \
    VALUE(Addon4)                              \
    VALUE(Addon5)                              \
    VALUE(Addon6)                              \
    VALUE(Addon7)                              \
    VALUE(Addon8)                              \
    VALUE(Addon9)                              \
    VALUE(Target)                              \
    VALUE(Face)                                \
    VALUE(LeftHand)                            \
    VALUE(LeftHand1)                           \
    VALUE(RightHand)                           \
    VALUE(RightHand1)                          \
    VALUE(LeftFoot)                            \
    VALUE(LeftFoot1)                           \
    VALUE(LeftFoot2)                           \
    VALUE(LeftFoot3)                           \
    VALUE(RightFoot)                           \
    VALUE(RightFoot1)                          \
    VALUE(RightFoot2)                          \
    VALUE(RightFoot3)                          \
    VALUE(Overhead)                            \
    VALUE(OverheadOverride)                    \
    VALUE(CenterOfGravity)                     \
    VALUE(Flair)
// The values serve as indices as well as names: UnitMeshDef sizes its group table by the count and
// casts an id straight to its slot. They therefore have to run from 0 without gaps: Addon0 is 0,
// Target 10, Overhead 24 and Flair 27, which makes the count 28. Invalid, at -1, falls outside the
// table and is turned away by its index check. A group added after Flair also breaks the
// static_assert beside the names until that names the new last value.
DEFINE_LISTED_ENUM(UnitMeshPointGroupId, kUnitMeshPointGroupIdCount, UNIT_MESH_POINT_GROUP_ID_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)
