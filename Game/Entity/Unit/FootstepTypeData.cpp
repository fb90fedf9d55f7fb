/*
 * Archives the sounds of one kind of step, picks one for a ground material and looks them up ahead
 * of use.
 */
#include "Game/Entity/Unit/FootstepTypeData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FootstepTypeData)

template <typename Io>
void FootstepTypeData::Visit(Io& io)
{
    io.Enum("attachPoint", attachPoint);
    io.Field("defaultSound", defaultSound);
    io.Object("soundIdsPerGroundMaterial", soundIdsPerGroundMaterial);
}

SoundId* FootstepTypeData::SoundFor(WorldGroundMaterialType material)
{
    SoundId& materialSound = soundIdsPerGroundMaterial[static_cast<int32_t>(material)];
    // The result points into this object and must not outlive it.
    if (materialSound.IsValid())
        return &materialSound;
    if (defaultSound.IsValid())
        return &defaultSound;
    return nullptr;
}

void FootstepTypeData::PreloadResources()
{
    // The returned definitions are dropped; the calls are made for the lookup alone.
    defaultSound.GetSoundDef();
    for (int32_t i = 0; i < kWorldGroundMaterialTypeCount; ++i)
        soundIdsPerGroundMaterial[i].GetSoundDef();
}
