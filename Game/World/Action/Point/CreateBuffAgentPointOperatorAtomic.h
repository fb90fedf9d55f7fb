// Puts a buff at the point: an invisible agent unit is created there to carry it.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class CreateBuffAgentPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // "buffAgentOverrideRadiusValue", "buff", "ownerActor", "copyParentBuffValues".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // The agent belongs to the owner actor's unit's team and player (actors resolved with the entity
    // as primary and secondary), else to the params' ownership; its buff starts after the delay and
    // travel time, is active at once and is the result's createdBuff.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // AppliedBuff: the buff's proxy.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionValueType buffAgentOverrideRadiusValue = WorldActionValueType::Invalid;
    EntityDefId buff;
    WorldActionActor ownerActor = WorldActionActor::Invalid;
    bool copyParentBuffValues = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
