// The named attachment points of a mesh; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define MESH_POINT_ID_VALUES(VALUE) \
    VALUE(Addon0)                   \
    VALUE(Addon1)                   \
    VALUE(Addon2)                   \
    VALUE(Addon3)                   \
    VALUE(Addon4)                   \
    VALUE(Addon5)                   \
    VALUE(Addon6)                   \
    VALUE(Addon7)                   \
    VALUE(Addon8)                   \
    VALUE(Addon9)                   \
    VALUE(Target0)                  \
    VALUE(Target1)                  \
    VALUE(Target2)                  \
    VALUE(Target3)                  \
    VALUE(Target4)                  \
    VALUE(Target5)                  \
    VALUE(Target6)                  \
    VALUE(Target7)                  \
    VALUE(Target8)                  \
    VALUE(Target9)                  \
    VALUE(Face)                     \
    VALUE(LeftHand)                 \
    VALUE(LeftHand1)                \
    VALUE(RightHand)                \
    VALUE(RightHand1)               \
    VALUE(LeftFoot)                 \
    VALUE(LeftFoot1)                \
    VALUE(LeftFoot2)                \
    VALUE(LeftFoot3)                \
    VALUE(RightFoot)                \
    VALUE(RightFoot1)               \
    VALUE(RightFoot2)               \
    VALUE(RightFoot3)               \
    VALUE(TailTip)                  \
    VALUE(Overhead)                 \
    VALUE(OverheadOverride)         \
    VALUE(CenterOfGravity)          \
    VALUE(Flair0)                   \
    VALUE(Flair1)                   \
    VALUE(Flair2)                   \
    VALUE(Flair3)
DEFINE_LISTED_ENUM(MeshPointId, kMeshPointIdCount, MESH_POINT_ID_VALUES, kEnumInvalidNamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(MeshPointId);
