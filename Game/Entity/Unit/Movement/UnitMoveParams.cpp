#include "Game/Entity/Unit/Movement/UnitMoveParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

void UnitMoveParams::Read(Archive& archive)
{
    int32_t type = -1;
    archive.ReadInt("moveType", type);
    if (type < -1 || type >= kUnitMovePhysicsMoveTypeCount)
    {
        archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", "moveType", type,
                                  kUnitMovePhysicsMoveTypeCount - 1);
        type = -1;
    }
    moveType = static_cast<UnitMovePhysicsMoveType>(type);
    archive.ReadVector3("targetPosition", targetPosition);
    archive.ReadField("targetDefId", targetDefId);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, "targetEntity", &targetEntity, EntityType::Unit);
    float distance = 0.0f;
    archive.ReadFloat("arrivalDistance", distance);
    SetArrivalDistance(distance);
    archive.ReadVector3("offset", offset);
    archive.ReadBool("canAngularBeDone", canAngularBeDone);
    archive.ReadBool("avoidTowers", avoidTowers);
}

void UnitMoveParams::Write(Archive& archive)
{
    archive.WriteInt("moveType", static_cast<int32_t>(moveType));
    archive.WriteVector3("targetPosition", targetPosition);
    archive.WriteField("targetDefId", targetDefId);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "targetEntity", &targetEntity);
    archive.WriteFloat("arrivalDistance", arrivalDistance);
    archive.WriteVector3("offset", offset);
    archive.WriteBool("canAngularBeDone", canAngularBeDone);
    archive.WriteBool("avoidTowers", avoidTowers);
}

void UnitMoveParams::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ValuesChecksum() + ReferencesChecksum());
}

uint32_t UnitMoveParams::ValuesChecksum() const
{
    return static_cast<uint32_t>(moveType) + ElementChecksum(targetPosition) + ElementChecksum(arrivalDistance) +
           ElementChecksum(offset) + ElementChecksum(canAngularBeDone) + ElementChecksum(avoidTowers);
}

uint32_t UnitMoveParams::ReferencesChecksum() const
{
    return static_cast<uint32_t>(targetDefId.IsValid() ? targetDefId.Index() : -1) + EntityIdTerm(targetEntity);
}
