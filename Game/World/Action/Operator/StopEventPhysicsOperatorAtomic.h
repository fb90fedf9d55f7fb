// Ends the primary unit's scripted movement of one kind, on behalf of the params' buff: a buff
// that dies or a skill shot that hits stops the movement it started.
#pragma once

#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class StopEventPhysicsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "eventType", "stopType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // Only the buff's death and a skill shot's collision stop a movement from data.
    void Validate(const EntityDef& def) const override;

    UnitEventPhysicsEventType eventType = UnitEventPhysicsEventType::Invalid;
    UnitEventPhysicsStopType stopType = UnitEventPhysicsStopType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
