// Shows an effect on the unit the action picked, or as a beam from the other party to it.
#pragma once

#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionNamedEffect.h"

class PlayWorldEffectOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "spawnPoint", the effect's fields, "spawnAttachmentType", "hasDestination" and, when set,
    // "destinationPoint" and "destinationAttachmentType"; "useTravelDelayAsLifeTime",
    // "effectVisibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // primary must be a unit; a world without a view plays nothing. Delay and travel time are not used.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // A mesh-point attachment needs its mesh point; the effect must name something to play.
    void Validate(const EntityDef& def) const override;

    UnitMeshPointGroupId spawnPoint = UnitMeshPointGroupId::Addon0;
    WorldActionNamedEffect effect;
    WorldEffectBasisSpace spawnAttachmentType = WorldEffectBasisSpace::Invalid;
    bool hasDestination = false;
    UnitMeshPointGroupId destinationPoint = UnitMeshPointGroupId::Invalid;
    WorldEffectBasisSpace destinationAttachmentType = WorldEffectBasisSpace::Invalid;
    bool useTravelDelayAsLifeTime = false;
    WorldActionEffectVisibility effectVisibility = WorldActionEffectVisibility::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
