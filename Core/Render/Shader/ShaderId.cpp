/*
 * Sorts shader ids into skinned and additive groups. IsSkinned relies on the order of the enum,
 * IsAdditive on an explicit list.
 */
#include "Core/Render/Shader/ShaderId.h"

DEFINE_ENUM_REFLECTION_ENTRY(ShaderId, "Shader", kEnumGroupOfCaller)

bool IsSkinned(ShaderId id)
{
    // Both ends are included, so whatever stands between these two entries in SHADER_ID_VALUES
    // counts as skinned.
    return id >= ShaderId::Mesh_Skinned && id <= ShaderId::Mesh_SkinnedWithColorEffectWithAlphaBlend;
}

bool IsAdditive(ShaderId id)
{
    switch (id)
    {
    case ShaderId::Billboard_Additive:
    case ShaderId::Billboard_AdditiveZDisabled:
    case ShaderId::Decal_Additive:
    case ShaderId::Decal_AdditiveZDisabled:
    case ShaderId::Decal_AdditiveNoLighting:
    case ShaderId::Mesh_StaticWithAdditive:
    case ShaderId::Mesh_StaticWithAdditiveEffect:
    case ShaderId::Mesh_SkinnedWithDissolveAdditive:
    case ShaderId::Mesh_SkinnedWithAdditive:
        return true;
    default:
        return false;
    }
}
