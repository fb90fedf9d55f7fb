#include "Game/Entity/Unit/FootstepTypeData.h"

void FootstepTypeData::Read(Archive& archive)
{
    ReadEnum(archive, "attachPoint", attachPoint);
    archive.ReadField("defaultSound", defaultSound);
    archive.ReadObject("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
}

void FootstepTypeData::Write(Archive& archive)
{
    WriteEnum(archive, "attachPoint", attachPoint);
    archive.WriteField("defaultSound", defaultSound);
    archive.WriteObject("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
}

SoundId* FootstepTypeData::SoundFor(WorldGroundMaterialType material)
{
    SoundId& materialSound = soundIdsPerGroundMaterial[static_cast<int32_t>(material)];
    if (materialSound.IsValid())
        return &materialSound;
    if (defaultSound.IsValid())
        return &defaultSound;
    return nullptr;
}

void FootstepTypeData::PreloadResources()
{
    defaultSound.GetSoundDef();
    for (int32_t i = 0; i < kWorldGroundMaterialTypeCount; ++i)
        soundIdsPerGroundMaterial[i].GetSoundDef();
}
