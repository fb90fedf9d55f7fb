// The operators a target-set action applies to every entity it picks, in order, each under its
// own constraint: at most 10. Definition data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Action/WorldActionConstrainedEntityOperator.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"

#include <cstdint>

class Entity;
class EntityDef;
class WorldActionParams;

class WorldActionEntityOperatorList : public Archivable
{
public:
    static constexpr int32_t kMaxCount = 10;

    // "entityOperatorCount" and that many "entityOperator" entries; a count above 10 is reported
    // and reads no entry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Applies every entry whose constraint holds for (params, primary, secondary) and merges the
    // results into result. True when at least one constraint held: the entity counts as affected.
    bool Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale, float delayTime,
               float travelTime, WorldActionResult& result) const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);
    // Each entry in order, its constraint first, until one answers.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const;
    // Each entry's constraint (which must have an atomic), then its operator.
    void Validate(const EntityDef& def) const;
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const;
    // Reports every entry that needs a travel time when the owning action's travel time source
    // (Invalid when it answers none) is not one that takes time.
    void ValidateTravelTime(WorldActionTravelTimeSource source, const EntityDef& def) const;

    FixedVector<WorldActionConstrainedEntityOperator, kMaxCount> entries;

private:
    template <typename Io>
    void Visit(Io& io);
};
