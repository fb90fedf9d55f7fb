/*
 * Holds the unit being captured as a bare pointer, archived as an entity reference. Setting one
 * expects none to be held, and each change marks the kept checksum, which would otherwise go
 * stale.
 */
#include "Game/Entity/Unit/UnitCaptureSource.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

UnitCaptureSource::UnitCaptureSource(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitCaptureSource)

template <typename Io>
void UnitCaptureSource::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReference(*entities, "captureTarget", &captureTarget, EntityType::Unit);
    // Reading and writing share this path; after a read the target may differ.
    targetSum.MarkChanged();
}

void UnitCaptureSource::SetCaptureTarget(Entity* target)
{
    ASSERT_AS(captureTarget == NULL, "captureTarget == NULL");
    captureTarget = target;
    targetSum.MarkChanged();
    // Only a view's frames read the animator; a host's unit keeps the reset unseen.
    thisEntity->IUnit()->animator.RestartCapture();
}

void UnitCaptureSource::ClearCaptureTarget(const Entity* target)
{
    // On a mismatch the held target stays, so a late clear cannot drop a newer one.
    if (ASSERT_AS(captureTarget == target, "captureTarget == target"))
    {
        captureTarget = nullptr;
        targetSum.MarkChanged();
    }
}

void UnitCaptureSource::ClearReferencesTo(const Entity* unit)
{
    // Any unit may be passed here, so a mismatch is normal and not asserted.
    if (captureTarget == unit)
    {
        captureTarget = nullptr;
        targetSum.MarkChanged();
    }
}
