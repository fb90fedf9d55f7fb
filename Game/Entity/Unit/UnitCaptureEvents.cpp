/*
 * Passes a completed capture on to the buffs of either side, each given the other entity; a
 * replacement instance takes over both calls.
 */
#include "Game/Entity/Unit/UnitCaptureEvents.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
ReplaceableInstance<UnitCaptureEvents> g_captureEvents;
} // namespace

void UnitCaptureEvents::OnCaptureFinished(Entity& target, Entity& source)
{
    // An entity without a unit part has no buffs to tell, so nothing happens.
    if (target.IUnit() != nullptr)
        target.IUnit()->buffs.TriggerCaptureFinished(&source);
}

void UnitCaptureEvents::OnTargetCaptureFinishedByCurrentSpawner(Entity& source, Entity& target)
{
    if (source.IUnit() != nullptr)
        source.IUnit()->buffs.TriggerTargetCaptureFinishedByCurrentSpawner(&target);
}

UnitCaptureEvents& GetUnitCaptureEvents()
{
    return g_captureEvents.Get();
}

void SetUnitCaptureEvents(UnitCaptureEvents* events)
{
    g_captureEvents.Set(events);
}
