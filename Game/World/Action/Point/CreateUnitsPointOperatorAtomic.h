// Creates a number of units of a definition at the point, each with the buff, owner, link and
// bounds its fields give.
#pragma once

#include "Game/World/Action/CreatedUnitFields.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"

class CreateUnitsPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // The created unit's fields, "boundsType", then for BoundingRadius "boundingRadiusValue", for
    // BoundingBox "halfBoundingBoxWidthValue" and "halfBoundingBoxLengthValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // Created at once (a delay or travel time is reported); actors resolve with the entity as
    // primary and secondary, which also lends its facing. The result stays empty.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // AppliedBuff, Length, Width and BoundingRadius.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
    void Validate(const EntityDef& def) const override;

    CreatedUnitFields unit;
    WorldActionCreatedEntityBoundsType boundsType = WorldActionCreatedEntityBoundsType::Invalid;
    WorldActionValueType boundingRadiusValue = WorldActionValueType::Invalid;
    WorldActionValueType halfBoundingBoxWidthValue = WorldActionValueType::Invalid;
    WorldActionValueType halfBoundingBoxLengthValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
