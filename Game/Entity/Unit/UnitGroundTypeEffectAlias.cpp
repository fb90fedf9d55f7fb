/*
 * Archives one alias and picks a sound for a ground material: the material's own, or the default
 * where that one is unset, so an alias need only fill in the materials that differ.
 */
#include "Game/Entity/Unit/UnitGroundTypeEffectAlias.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitGroundTypeEffectAlias)

template <typename Io>
void UnitGroundTypeEffectAlias::Visit(Io& io)
{
    io.String("name", name);
    io.Field("defaultSoundId", defaultSoundId);
    io.Object("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
}

void UnitGroundTypeEffectAlias::PreloadResources()
{
    defaultSoundId.GetSoundDef();
    for (int32_t i = 0; i < kWorldGroundMaterialTypeCount; ++i)
        soundIdsPerGroundMaterial[i].GetSoundDef();
}

const SoundId* UnitGroundTypeEffectAlias::SoundFor(WorldGroundMaterialType material) const
{
    const int32_t index = static_cast<int32_t>(material);
    // The range is checked before the array is read, so a material value outside the enum falls
    // through to the default sound.
    if (index >= 0 && index < kWorldGroundMaterialTypeCount && soundIdsPerGroundMaterial[index].IsValid())
        return &soundIdsPerGroundMaterial[index];
    return defaultSoundId.IsValid() ? &defaultSoundId : nullptr;
}
