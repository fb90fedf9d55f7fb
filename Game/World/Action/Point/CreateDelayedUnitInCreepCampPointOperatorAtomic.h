// Queues a unit of a definition to join, as an overflow creep, the camp of a creep at the point once
// the delay and travel times have passed. A unit without a camp does nothing.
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

private:
    template <typename Io>
    void Visit(Io& io);
};
