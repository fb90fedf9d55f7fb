// Puts a buff of a kind on the unit: pending until its delay and travel time have passed, a child
// of the running buff, owned by the params' side or by an actor's.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ApplyBuffOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "buff", "copyParentBuffValues", "overrideOwnershipActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The buff kind, and once per pass the kind's own references: buffs that apply each other
    // are visited once through resolvedBuffDefs.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // AppliedBuff: the kind's proxy, none when the kind does not resolve; found either way.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
    // The kind must name a buff definition.
    void Validate(const EntityDef& requestingDef) const override;

    EntityDefId buff;
    bool copyParentBuffValues = false;
    WorldActionActor overrideOwnershipActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
