// The operators a point action applies at every point it works out, in order: at most 5.
// Definition data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Action/Point/WorldActionPointOperator.h"
#include "Game/World/Action/WorldActionEnums.h"

#include <cstdint>

class WorldActionPointOperatorList : public Archivable
{
public:
    static constexpr int32_t kMaxCount = 5;

    // "pointOperatorCount" and that many "pointOperator" entries; a count above 5 is reported and
    // reads no entry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Every operator at point in order, their results merged into result.
    void Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime, float travelTime,
               WorldActionResult& result) const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);
    // Each operator in order until one answers.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const;
    void Validate(const EntityDef& def) const;
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const;
    // Reports every operator that needs a travel time when the owning action's travel time source
    // (Invalid when it answers none) is not one that takes time.
    void ValidateTravelTime(WorldActionTravelTimeSource source, const EntityDef& def) const;

    FixedVector<WorldActionPointOperator, kMaxCount> entries;

private:
    template <typename Io>
    void Visit(Io& io);
};
