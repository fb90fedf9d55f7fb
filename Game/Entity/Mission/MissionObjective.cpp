#include "Game/Entity/Mission/MissionObjective.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
const IntFormat kObjectiveTypeFormat = IntFormat::InRange(-1, kMissionObjectiveTypeCount - 1);
const IntFormat kAttackMoveTypeFormat = IntFormat::InRange(-1, 2);
const IntFormat kAutoCastStanceFormat = IntFormat::InRange(-1, kAutoCastStanceCount - 1);

bool HaveEqualElements(const EntityList& a, const EntityList& b)
{
    if (a.Count() != b.Count())
        return false;
    EntityList::ConstIterator j = b.Begin();
    for (EntityList::ConstIterator i = a.Begin(); i != a.End(); ++i, ++j)
    {
        if (*i != *j)
            return false;
    }
    return true;
}

bool AreExactlyEqual(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

void MissionObjective::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.ReadInt("missionObjectiveType", missionObjectiveType, kObjectiveTypeFormat);
    entities->ReadEntityReferenceList(archive, "targetUnits", targetUnits);
    entities->ReadEntityReference(archive, "targetUnit", &targetUnit);
    archive.ReadVector3("targetPosition", targetPosition);
    archive.ReadFloat("duplicateTargetPositionTolerence", duplicateTargetPositionTolerence);
    archive.ReadVector3("offset", offset);
    archive.ReadFloat("arrivalTolerence", arrivalTolerence);
    archive.ReadInt("laneIndex", laneIndex);
    archive.ReadInt("attackMoveType", attackMoveType, kAttackMoveTypeFormat);
    // A record without the key has no stance of its own.
    defaultMissionAutoCastStance = -1;
    archive.ReadInt("defaultMissionAutoCastStance", defaultMissionAutoCastStance, kAutoCastStanceFormat);
}

void MissionObjective::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.WriteInt("missionObjectiveType", missionObjectiveType, kObjectiveTypeFormat);
    entities->WriteEntityReferenceList(archive, "targetUnits", targetUnits);
    entities->WriteEntityReference(archive, "targetUnit", &targetUnit);
    archive.WriteVector3("targetPosition", targetPosition);
    archive.WriteFloat("duplicateTargetPositionTolerence", duplicateTargetPositionTolerence);
    archive.WriteVector3("offset", offset);
    archive.WriteFloat("arrivalTolerence", arrivalTolerence);
    archive.WriteInt("laneIndex", laneIndex);
    archive.WriteInt("attackMoveType", attackMoveType, kAttackMoveTypeFormat);
    archive.WriteInt("defaultMissionAutoCastStance", defaultMissionAutoCastStance, kAutoCastStanceFormat);
}

void MissionObjective::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(missionObjectiveType);
    sum += targetUnits.IdChecksum();
    sum += ElementChecksum(targetUnit);
    sum += ElementChecksum(targetPosition);
    sum += ElementChecksum(duplicateTargetPositionTolerence);
    sum += ElementChecksum(offset);
    sum += ElementChecksum(arrivalTolerence);
    sum += static_cast<uint32_t>(laneIndex);
    sum += static_cast<uint32_t>(attackMoveType);
    sum += static_cast<uint32_t>(defaultMissionAutoCastStance);
    checksum = static_cast<int32_t>(sum);
}

bool MissionObjective::operator==(const MissionObjective& other) const
{
    return missionObjectiveType == other.missionObjectiveType && HaveEqualElements(targetUnits, other.targetUnits) &&
           targetUnit == other.targetUnit && AreExactlyEqual(targetPosition, other.targetPosition) &&
           duplicateTargetPositionTolerence == other.duplicateTargetPositionTolerence &&
           AreExactlyEqual(offset, other.offset) && arrivalTolerence == other.arrivalTolerence &&
           laneIndex == other.laneIndex && attackMoveType == other.attackMoveType &&
           defaultMissionAutoCastStance == other.defaultMissionAutoCastStance;
}
