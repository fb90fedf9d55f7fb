// Queues a unit to join a creep camp at the point later. Creep camps are not in the program: the
// operator is read and written, and a use that reaches a unit is reported and does nothing.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class CreateDelayedUnitInCreepCampPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // "unitTypeToCreate", "creepCampMemberActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;

    EntityDefId unitTypeToCreate;
    WorldActionActor creepCampMemberActor = WorldActionActor::Invalid;
};
