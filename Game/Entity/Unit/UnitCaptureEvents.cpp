#include "Game/Entity/Unit/UnitCaptureEvents.h"

namespace
{
UnitCaptureEvents g_silentCaptureEvents;
UnitCaptureEvents* g_captureEvents = &g_silentCaptureEvents;
} // namespace

void UnitCaptureEvents::OnCaptureFinished(Entity&, Entity&)
{
}

void UnitCaptureEvents::OnTargetCaptureFinishedByCurrentSpawner(Entity&, Entity&)
{
}

UnitCaptureEvents& GetUnitCaptureEvents()
{
    return *g_captureEvents;
}

void SetUnitCaptureEvents(UnitCaptureEvents* events)
{
    g_captureEvents = events != nullptr ? events : &g_silentCaptureEvents;
}
