#include "Game/Entity/Unit/UnitMetaData.h"

#include "Core/Type/StringHash.h"
#include "Game/World/WorldMetaEntity.h"

void UnitMetaData::Read(Archive& archive)
{
    archive.ReadString("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    archive.ReadString("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    archive.ReadFloat("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    archive.ReadInt("laneIndex", laneIndex);
    archive.ReadString("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    archive.ReadString("questLabel", questLabel.GetBuffer(), kTextCapacity);
    archive.ReadBool("hasQuestLabel", hasQuestLabel);
    archive.ReadField("effectId", effectId);
    archive.ReadField("spawnSoundId", spawnSoundId);
    archive.ReadBool("canPlayIfNotDetected", canPlayIfNotDetected);
    ReadEnum(archive, "spawnMeshPointId", spawnMeshPointId);
    archive.ReadBool("visibleDuringDay", visibleDuringDay);
    archive.ReadBool("visibleDuringNight", visibleDuringNight);
}

void UnitMetaData::Write(Archive& archive)
{
    archive.WriteString("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    archive.WriteString("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    archive.WriteFloat("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    archive.WriteInt("laneIndex", laneIndex);
    archive.WriteString("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    archive.WriteString("questLabel", questLabel.GetBuffer(), kTextCapacity);
    archive.WriteBool("hasQuestLabel", hasQuestLabel);
    archive.WriteField("effectId", effectId);
    archive.WriteField("spawnSoundId", spawnSoundId);
    archive.WriteBool("canPlayIfNotDetected", canPlayIfNotDetected);
    WriteEnum(archive, "spawnMeshPointId", spawnMeshPointId);
    archive.WriteBool("visibleDuringDay", visibleDuringDay);
    archive.WriteBool("visibleDuringNight", visibleDuringNight);
}

void UnitMetaData::GetChecksum(int32_t& checksum) const
{
    int32_t soundSum = 0;
    spawnSoundId.GetChecksum(soundSum);
    const uint32_t flags = (hasQuestLabel ? 1u : 0u) + (canPlayIfNotDetected ? 1u : 0u) + (visibleDuringDay ? 1u : 0u) +
                           (visibleDuringNight ? 1u : 0u);
    const uint32_t sum = ComputeStringHash(pointGroupName.GetBuffer()) + ComputeStringHash(skinGroupName.GetBuffer()) +
                         ComputeStringHash(scriptLabel.GetBuffer()) + ComputeStringHash(questLabel.GetBuffer()) +
                         ComputeFletcher32(unitSpawnerSkinGroupNameUsePercentage) + static_cast<uint32_t>(laneIndex) +
                         flags + ComputeStringHash(effectId.GetName() != nullptr ? effectId.GetName() : "") +
                         static_cast<uint32_t>(soundSum) + static_cast<uint32_t>(spawnMeshPointId);
    checksum = static_cast<int32_t>(sum);
}

void UnitMetaData::CopyFrom(const WorldMetaEntity& record)
{
    pointGroupName = record.pointGroupName;
    skinGroupName = record.skinGroupName;
    unitSpawnerSkinGroupNameUsePercentage = record.unitSpawnerSkinGroupNameUsePercentage;
    laneIndex = record.laneIndex;
    scriptLabel = record.scriptLabel;
    questLabel = record.questLabel;
    hasQuestLabel = !questLabel.IsEmpty();
    effectId.SetName(record.effectId.GetName());
    spawnSoundId.SetName(record.soundId.GetName());
    canPlayIfNotDetected = record.canPlayIfNotDetected;
    visibleDuringDay = record.visibleDuringDay;
    visibleDuringNight = record.visibleDuringNight;
}
