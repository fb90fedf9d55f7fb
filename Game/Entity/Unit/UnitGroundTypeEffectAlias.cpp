#include "Game/Entity/Unit/UnitGroundTypeEffectAlias.h"

void UnitGroundTypeEffectAlias::Read(Archive& archive)
{
    archive.ReadString("name", name);
    archive.ReadField("defaultSoundId", defaultSoundId);
    archive.ReadObject("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
}

void UnitGroundTypeEffectAlias::Write(Archive& archive)
{
    archive.WriteString("name", name);
    archive.WriteField("defaultSoundId", defaultSoundId);
    archive.WriteObject("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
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
    if (index >= 0 && index < kWorldGroundMaterialTypeCount && soundIdsPerGroundMaterial[index].IsValid())
        return &soundIdsPerGroundMaterial[index];
    return defaultSoundId.IsValid() ? &defaultSoundId : nullptr;
}
