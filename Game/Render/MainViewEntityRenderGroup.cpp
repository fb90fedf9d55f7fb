/*
 * Turns a mesh's shader type and state into a render group number, and a group number back into
 * its shader. The two constant tables must agree: the numbers in the row table are positions in
 * the shader table. A request reads the row of its type and may then be shifted to the alpha-blend
 * twin, while an add-on takes the unit's result moved up by 36. Nothing is stored between calls,
 * so they can come in any order.
 */
#include "Game/Render/MainViewEntityRenderGroup.h"

#include "Core/Utility/Output.h"

namespace
{
// Per shader type: skinned, static, skinned dissolving, static dissolving, and whether it fades.
struct MainViewUnitGroupRow
{
    int32_t skinned;
    int32_t staticMesh;
    int32_t skinnedDissolving;
    int32_t staticDissolving;
    bool canAlphaBlend;
};

// Indexed by the numeric value of UnitMeshShaderType, so the rows have to follow the enum's order.
// RimLight and SurfaceBlend repeat their plain groups in the dissolving columns: a dissolving
// skinned RimLight unit stays in 21.
constexpr MainViewUnitGroupRow kMainViewUnitGroupRows[kUnitMeshShaderTypeCount] = {
    {18, 0, 23, 5, true},  // SI
    {19, 1, 24, 6, true},  // SSS
    {20, 2, 25, 7, true},  // MatCap
    {27, 9, 26, 8, false}, // Additive
    {21, 3, 21, 3, true},  // RimLight
    {22, 4, 22, 4, true},  // SurfaceBlend
};

// The shaders of the unit groups; the add-on groups repeat them.
constexpr ShaderId kMainViewGroupShaders[MainViewEntityRenderGroup::kUnitGroupCount] = {
    ShaderId::Mesh_Static,
    ShaderId::Mesh_StaticSSS,
    ShaderId::Mesh_StaticMatCap,
    ShaderId::Mesh_StaticRimLight,
    ShaderId::Mesh_StaticSurfaceBlend,
    ShaderId::Mesh_StaticWithDissolve,
    ShaderId::Mesh_StaticWithDissolveSSS,
    ShaderId::Mesh_StaticWithDissolveMatCap,
    ShaderId::Mesh_StaticWithDissolveAdditive,
    ShaderId::Mesh_StaticWithAdditive,
    ShaderId::Mesh_StaticWithAlphaBlend,
    ShaderId::Mesh_StaticSSSWithAlphaBlend,
    ShaderId::Mesh_StaticMatCapWithAlphaBlend,
    ShaderId::Mesh_StaticRimLightWithAlphaBlend,
    ShaderId::Mesh_StaticSurfaceBlendWithAlphaBlend,
    ShaderId::Mesh_StaticWithDissolveWithAlphaBlend,
    ShaderId::Mesh_StaticWithDissolveSSSWithAlphaBlend,
    ShaderId::Mesh_StaticWithDissolveMatCapWithAlphaBlend,
    ShaderId::Mesh_Skinned,
    ShaderId::Mesh_SkinnedSSS,
    ShaderId::Mesh_SkinnedMatCap,
    ShaderId::Mesh_SkinnedRimLight,
    ShaderId::Mesh_SkinnedSurfaceBlend,
    ShaderId::Mesh_SkinnedWithDissolve,
    ShaderId::Mesh_SkinnedWithDissolveSSS,
    ShaderId::Mesh_SkinnedWithDissolveMatCap,
    ShaderId::Mesh_SkinnedWithDissolveAdditive,
    ShaderId::Mesh_SkinnedWithAdditive,
    ShaderId::Mesh_SkinnedWithAlphaBlend,
    ShaderId::Mesh_SkinnedSSSWithAlphaBlend,
    ShaderId::Mesh_SkinnedMatCapWithAlphaBlend,
    ShaderId::Mesh_SkinnedRimLightWithAlphaBlend,
    ShaderId::Mesh_SkinnedSurfaceBlendWithAlphaBlend,
    ShaderId::Mesh_SkinnedWithDissolveWithAlphaBlend,
    ShaderId::Mesh_SkinnedWithDissolveSSSWithAlphaBlend,
    ShaderId::Mesh_SkinnedWithDissolveMatCapWithAlphaBlend,
};

// Within the static and the skinned half of the unit groups: 0-7 the opaque shaders, 8 and 9 the
// additive ones, 10-17 the alpha-blend twins of 0-7.
constexpr int32_t kMainViewGroupHalf = 18;
constexpr int32_t kMainViewOpaqueGroupsInHalf = 8;
// Exceeds the opaque count by the two additive groups, so a shader added to a half changes these
// constants and both tables together.
constexpr int32_t kMainViewAlphaBlendOffset = 10;
}

int32_t MainViewEntityRenderGroup::ToAlphaBlendGroup(int32_t group)
{
    if (!ASSERT_AS(group >= 0 && group < kGroupCount, "false"))
        return -1;
    // Removing the multiple of 18 lets one shift serve units and add-ons, static and skinned:
    // group 59 splits into 54 and 5, giving 54 + 5 + 10 = 69.
    const int32_t base = group - group % kMainViewGroupHalf;
    const int32_t inHalf = group % kMainViewGroupHalf;
    if (inHalf < kMainViewOpaqueGroupsInHalf)
        return base + inHalf + kMainViewAlphaBlendOffset;
    if (inHalf >= kMainViewAlphaBlendOffset)
        return group;
    return -1;
}

int32_t MainViewEntityRenderGroup::GetUnitGroup(UnitMeshShaderType type, bool isSkinned, bool isDissolving,
                                                bool isAlphaBlended)
{
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT_AS(index >= 0 && index < kUnitMeshShaderTypeCount, "false"))
        return -1;
    const MainViewUnitGroupRow& row = kMainViewUnitGroupRows[index];
    int32_t group = 0;
    if (isDissolving)
        group = isSkinned ? row.skinnedDissolving : row.staticDissolving;
    else
        group = isSkinned ? row.skinned : row.staticMesh;
    // canAlphaBlend is tested first because ToAlphaBlendGroup gives -1 for additive groups; a
    // faded skinned Additive unit therefore stays in 27, while a faded, dissolving skinned SSS
    // unit moves from 24 to 34.
    return isAlphaBlended && row.canAlphaBlend ? ToAlphaBlendGroup(group) : group;
}

int32_t MainViewEntityRenderGroup::GetAddonGroup(UnitMeshShaderType type, bool isSkinned, bool isDissolving,
                                                 bool isAlphaBlended)
{
    const int32_t group = GetUnitGroup(type, isSkinned, isDissolving, isAlphaBlended);
    // -1 is passed on unshifted, since -1 + 36 would be 35, a valid unit group.
    return group != -1 ? group + kUnitGroupCount : -1;
}

ShaderId MainViewEntityRenderGroup::GetShaderId(int32_t group)
{
    if (!ASSERT_AS(group >= 0 && group < kGroupCount, "IsIndexValid(i)"))
        return ShaderId::Invalid;
    // The remainder folds add-on groups onto the 36 entries: group 45 reads entry 9.
    return kMainViewGroupShaders[group % kUnitGroupCount];
}
