// How long the effect of an entity operator takes to reach the entity a world action picked: at
// once, the time the trigger event's damage still needs, a value, or the distance at a speed.
// Definition data embedded in the entity target-set actions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class WorldActionParams;

class WorldActionTravelTime : public Archivable
{
public:
    // "travelTimeSource", then "explicitTravelTimeValue" or "travelSpeedValue" for the source that
    // uses it.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Seconds for distance metres. A speed that is not positive reports "travelSpeed > 0.f" and an
    // unknown source "false"; both give 0.
    float Compute(const WorldActionParams& params, float distance) const;

    bool operator==(const WorldActionTravelTime& rhs) const;

    WorldActionTravelTimeSource travelTimeSource = WorldActionTravelTimeSource::Invalid;
    WorldActionValueType explicitTravelTimeValue = WorldActionValueType::Invalid;
    WorldActionValueType travelSpeedValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
