#include "Core/Render/Mesh/MeshPointId.h"

static_assert(static_cast<int32_t>(MeshPointId::Flair3) + 1 == kMeshPointIdCount);
DEFINE_ENUM_NAMES(MeshPointId, kMeshPointIdCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "Addon0", "Addon1", "Addon2",
                  "Addon3", "Addon4", "Addon5", "Addon6", "Addon7", "Addon8", "Addon9", "Target0", "Target1", "Target2",
                  "Target3", "Target4", "Target5", "Target6", "Target7", "Target8", "Target9", "Face", "LeftHand",
                  "LeftHand1", "RightHand", "RightHand1", "LeftFoot", "LeftFoot1", "LeftFoot2", "LeftFoot3",
                  "RightFoot", "RightFoot1", "RightFoot2", "RightFoot3", "TailTip", "Overhead", "OverheadOverride",
                  "CenterOfGravity", "Flair0", "Flair1", "Flair2", "Flair3")
DEFINE_ENUM_REFLECTION_ENTRY(MeshPointId, "id", "MeshPointId")
