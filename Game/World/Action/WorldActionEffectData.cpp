#include "Game/World/Action/WorldActionEffectData.h"

void WorldActionEffectData::Read(Archive& archive)
{
    effect.Read(archive);
    archive.ReadBool("canPlayIfNotDetected", canPlayIfNotDetected);
    ReadEnum(archive, "visibility", visibility);
}

void WorldActionEffectData::Write(Archive& archive)
{
    effect.Write(archive);
    archive.WriteBool("canPlayIfNotDetected", canPlayIfNotDetected);
    WriteEnum(archive, "visibility", visibility);
}

void WorldActionEffectData::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = effect.ChecksumTerm() + static_cast<uint32_t>(canPlayIfNotDetected) +
                         static_cast<uint32_t>(static_cast<int32_t>(visibility));
    checksum = static_cast<int32_t>(sum);
}
