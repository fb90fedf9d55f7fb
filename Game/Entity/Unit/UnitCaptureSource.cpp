#include "Game/Entity/Unit/UnitCaptureSource.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

UnitCaptureSource::UnitCaptureSource(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

void UnitCaptureSource::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, "captureTarget", &captureTarget, EntityType::Unit);
}

void UnitCaptureSource::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "captureTarget", &captureTarget);
}

void UnitCaptureSource::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(EntityIdTerm(captureTarget));
}

void UnitCaptureSource::SetCaptureTarget(Entity* target)
{
    ASSERT_AS(captureTarget == NULL, "captureTarget == NULL");
    captureTarget = target;
    // The animator's capture sequence resets here on a world with a view.
}

void UnitCaptureSource::ClearCaptureTarget(const Entity* target)
{
    if (ASSERT_AS(captureTarget == target, "captureTarget == target"))
        captureTarget = nullptr;
}
