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
