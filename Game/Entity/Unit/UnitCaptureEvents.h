// What a completed capture tells the buffs of both sides: the captured unit's buffs hear
// OnCaptureFinished, the capturer's OnTargetCaptureFinishedByCurrentSpawner (whose buff commonly
// ends the capture). The program's instance tells the unit buffs; tests put a recording instance
// in its place.
#pragma once

class Entity;

class UnitCaptureEvents
{
public:
    virtual ~UnitCaptureEvents() = default;

    // Every live active buff of target, with source as the other entity.
    virtual void OnCaptureFinished(Entity& target, Entity& source);
    // Every live active buff of source, with target as the other entity.
    virtual void OnTargetCaptureFinishedByCurrentSpawner(Entity& source, Entity& target);
};

// The program's instance; null brings the silent one back.
UnitCaptureEvents& GetUnitCaptureEvents();
void SetUnitCaptureEvents(UnitCaptureEvents* events);
