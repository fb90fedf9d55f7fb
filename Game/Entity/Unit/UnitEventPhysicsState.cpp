#include "Game/Entity/Unit/UnitEventPhysicsState.h"

#include "Core/Type/ContainerChecksum.h"

void UnitEventPhysicsState::Read(Archive& archive)
{
    archive.ReadFloat("startTime", startTime);
    archive.ReadFloat("travelTime", travelTime);
    archive.ReadVector3("startPosition", startPosition);
    archive.ReadVector3("midPosition", midPosition);
    archive.ReadVector3("stopPosition", stopPosition);
    archive.ReadVector3("parentOffset", parentOffset);
    archive.ReadFloat("distanceFromParent", distanceFromParent);
    archive.ReadBool("xzTranslationLocked", xzTranslationLocked);
    archive.ReadBool("isTravelFinished", isTravelFinished);
    archive.ReadObject("prevBasis", prevBasis);
    archive.ReadBool("hasDisjoined", hasDisjoined);
}

void UnitEventPhysicsState::Write(Archive& archive)
{
    archive.WriteFloat("startTime", startTime);
    archive.WriteFloat("travelTime", travelTime);
    archive.WriteVector3("startPosition", startPosition);
    archive.WriteVector3("midPosition", midPosition);
    archive.WriteVector3("stopPosition", stopPosition);
    archive.WriteVector3("parentOffset", parentOffset);
    archive.WriteFloat("distanceFromParent", distanceFromParent);
    archive.WriteBool("xzTranslationLocked", xzTranslationLocked);
    archive.WriteBool("isTravelFinished", isTravelFinished);
    archive.WriteObject("prevBasis", prevBasis);
    archive.WriteBool("hasDisjoined", hasDisjoined);
}

void UnitEventPhysicsState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = ElementChecksum(startTime) + ElementChecksum(travelTime) + ElementChecksum(startPosition) +
                         ElementChecksum(midPosition) + ElementChecksum(stopPosition) + ElementChecksum(parentOffset) +
                         ElementChecksum(distanceFromParent) + ElementChecksum(xzTranslationLocked) +
                         ElementChecksum(isTravelFinished) + ElementChecksum(prevBasis) + ElementChecksum(hasDisjoined);
    checksum = static_cast<int32_t>(sum);
}
