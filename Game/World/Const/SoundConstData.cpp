#include "Game/World/Const/SoundConstData.h"

void SoundConstData::Read(Archive& archive)
{
    archive.ReadFloat("frontEndOverrideVolumeScalar", frontEndOverrideVolumeScalar);
}

void SoundConstData::Write(Archive& archive)
{
    archive.WriteFloat("frontEndOverrideVolumeScalar", frontEndOverrideVolumeScalar);
}
