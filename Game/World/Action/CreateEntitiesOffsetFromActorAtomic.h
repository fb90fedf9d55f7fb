// Scatters a number of new units around an actor (summons, pets, familiars): each at a random offset
// in the actor's space, kept apart from the ones created before it where the attempts allow.
#pragma once

#include "Core/Math/Vector2.h"
#include "Game/World/Action/CreatedUnitFields.h"
#include "Game/World/Action/WorldActionAtomic.h"

#include <cstdint>

class CreateEntitiesOffsetFromActorAtomic : public WorldActionAtomic
{
public:
    // Placing tries this often before it takes the last point drawn.
    static constexpr int32_t kMaxSpacingAttempts = 10;

    // "actor", "minOffsetInEntitySpace", "maxOffsetInEntitySpace", "minInterEntitySpacing", then the
    // created unit's fields.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // Each attempt draws x then z from the world's stream; the first buff put on a created unit is
    // the result's createdBuff.
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    WorldActionTargetingType TargetingType() const override;
    void Validate(const EntityDef& def) const override;

    WorldActionActor actor = WorldActionActor::Invalid;
    Vector2 minOffsetInEntitySpace;
    Vector2 maxOffsetInEntitySpace;
    float minInterEntitySpacing = 0.0f;
    CreatedUnitFields unit;

private:
    template <typename Io>
    void Visit(Io& io);
};
