// Puts a buff at a point beside an actor: an invisible agent unit is created there to carry it.
#pragma once

#include "Core/Math/Vector2.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class CreateBuffAgentOffsetFromActorAtomic : public WorldActionAtomic
{
public:
    // "actor", "buffAgentOverrideRadiusValue", "buff", "copyParentBuffValues", "offsetInEntitySpace".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // The agent at the actor's position moved by the offset along its right (x) and forward (y)
    // axes, on the ground, owned as the params' ownership; the buff on it as createdBuff.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // AppliedBuff: the buff's proxy.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    WorldActionTargetingType TargetingType() const override;
    void Validate(const EntityDef& def) const override;

    WorldActionActor actor = WorldActionActor::Invalid;
    WorldActionValueType buffAgentOverrideRadiusValue = WorldActionValueType::Invalid;
    EntityDefId buff;
    bool copyParentBuffValues = false;
    Vector2 offsetInEntitySpace;

private:
    template <typename Io>
    void Visit(Io& io);
};
