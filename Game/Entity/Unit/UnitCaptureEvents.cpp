#include "Game/Entity/Unit/UnitCaptureEvents.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
UnitCaptureEvents g_silentCaptureEvents;
UnitCaptureEvents* g_captureEvents = &g_silentCaptureEvents;
} // namespace

void UnitCaptureEvents::OnCaptureFinished(Entity& target, Entity& source)
{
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
    return *g_captureEvents;
}

void SetUnitCaptureEvents(UnitCaptureEvents* events)
{
    g_captureEvents = events != nullptr ? events : &g_silentCaptureEvents;
}
