/*
 * Archives a placed unit's map data, fills it from the world's placed-entity record and sums it
 * for the checksum. The sum is kept between calls, so both ways of filling the record mark it
 * changed, and the next GetChecksum runs SumFields again.
 */
#include "Game/Entity/Unit/UnitMetaData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/StringHash.h"
#include "Game/World/WorldMetaEntity.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitMetaData)

template <typename Io>
void UnitMetaData::Visit(Io& io)
{
    // A read writes every field; after a write this costs one sum again.
    fieldsSum.MarkChanged();
    io.String("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    io.String("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    io.Float("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    io.Int("laneIndex", laneIndex);
    io.String("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    io.String("questLabel", questLabel.GetBuffer(), kTextCapacity);
    // Archived as a field of its own: a read takes the stored flag and does not derive it from the
    // label as CopyFrom does.
    io.Bool("hasQuestLabel", hasQuestLabel);
    io.Field("effectId", effectId);
    io.Field("spawnSoundId", spawnSoundId);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.Enum("spawnMeshPointId", spawnMeshPointId);
    io.Bool("visibleDuringDay", visibleDuringDay);
    io.Bool("visibleDuringNight", visibleDuringNight);
}

uint32_t UnitMetaData::SumFields() const
{
    int32_t soundSum = 0;
    spawnSoundId.GetChecksum(soundSum);
    // Counts the set flags, so a unit visible by day and by night with neither other flag adds 2.
    const uint32_t flags = (hasQuestLabel ? 1u : 0u) + (canPlayIfNotDetected ? 1u : 0u) + (visibleDuringDay ? 1u : 0u) +
                           (visibleDuringNight ? 1u : 0u);
    // The terms are added as unsigned, where overflow wraps by definition; a laneIndex of -1 thus
    // takes 1 off the sum. An effect without a name is hashed as the empty text, so that no null
    // reaches the hash.
    const uint32_t sum = ComputeStringHash(pointGroupName.GetBuffer()) + ComputeStringHash(skinGroupName.GetBuffer()) +
                         ComputeStringHash(scriptLabel.GetBuffer()) + ComputeStringHash(questLabel.GetBuffer()) +
                         ComputeFletcher32(unitSpawnerSkinGroupNameUsePercentage) + static_cast<uint32_t>(laneIndex) +
                         flags + ComputeStringHash(effectId.GetName() != nullptr ? effectId.GetName() : "") +
                         static_cast<uint32_t>(soundSum) + static_cast<uint32_t>(spawnMeshPointId);
    return sum;
}

void UnitMetaData::CopyFrom(const WorldMetaEntity& record)
{
    // Marking ahead of the writes is enough, because nothing in the copy asks for the sum.
    fieldsSum.MarkChanged();
    pointGroupName = record.pointGroupName;
    skinGroupName = record.skinGroupName;
    unitSpawnerSkinGroupNameUsePercentage = record.unitSpawnerSkinGroupNameUsePercentage;
    laneIndex = record.laneIndex;
    scriptLabel = record.scriptLabel;
    questLabel = record.questLabel;
    // The record's label alone decides the flag, so copying an empty one over a used object also
    // clears it.
    hasQuestLabel = !questLabel.IsEmpty();
    effectId.SetName(record.effectId.GetName());
    spawnSoundId.SetName(record.soundId.GetName());
    canPlayIfNotDetected = record.canPlayIfNotDetected;
    visibleDuringDay = record.visibleDuringDay;
    visibleDuringNight = record.visibleDuringNight;
}
