/*
 * Creates a counted batch of units at one point. For each unit, Apply builds fresh parameters from
 * the shared unit fields, adds the bounds, creates the unit and then finishes it with the same
 * fields. The bounds type ties the rest together: it decides which size fields are serialized and
 * which size queries get an answer.
 */
#include "Game/World/Action/Point/CreateUnitsPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CreateUnitsPointOperatorAtomic)

template <typename Io>
void CreateUnitsPointOperatorAtomic::Visit(Io& io)
{
    io.Inline(unit);
    io.Enum("boundsType", boundsType);
    // The type must be visited before this test, since a read chooses its branch by the value just
    // loaded. Reordering the fields would change which sizes are expected.
    if (boundsType == WorldActionCreatedEntityBoundsType::BoundingRadius)
    {
        io.Enum("boundingRadiusValue", boundingRadiusValue);
    }
    else if (boundsType == WorldActionCreatedEntityBoundsType::BoundingBox)
    {
        io.Enum("halfBoundingBoxWidthValue", halfBoundingBoxWidthValue);
        io.Enum("halfBoundingBoxLengthValue", halfBoundingBoxLengthValue);
    }
}

void CreateUnitsPointOperatorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    unit.ResolveReferences(resolvedBuffDefs);
}

WorldActionResult CreateUnitsPointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3& point,
                                                        Entity* entity, float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    // The count is resolved once, without entities, so units created in the loop cannot change it.
    // Zero runs no pass.
    const int32_t count = CreatedEntities::Count(params.GetValue(unit.unitCountValue, nullptr, nullptr));
    for (int32_t k = 0; k < count; ++k)
    {
        // Built anew on each pass, so nothing set for one unit carries over to the next.
        CreateUnitParams createParams = unit.MakeParams(params, point, entity, entity, entity);
        CreatedEntities::SetBounds(params, boundsType, boundingRadiusValue, halfBoundingBoxWidthValue,
                                   halfBoundingBoxLengthValue, createParams);
        Entity* newUnit =
            createParams.proxyUnit != nullptr ? params.world->Entities().CreateUnit(createParams) : nullptr;
        // One failure does not end the batch: if the second of three units fails, the first and
        // third are still created and finished.
        if (!ASSERT_AS(newUnit != NULL, "newUnit != NULL"))
            continue;
        unit.FinishUnit(params, newUnit, point, entity, entity);
    }
    return WorldActionResult();
}

void CreateUnitsPointOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    // The unit fields answer for the applied buff first; the bounds are looked at only when they
    // decline.
    if (unit.QueryAppliedBuff(query, property))
        return;
    // A radius serves as the width too, so Width and BoundingRadius give the same value type for a
    // round unit, while a box answers Width with its half width.
    const bool isRadius = boundsType == WorldActionCreatedEntityBoundsType::BoundingRadius;
    const bool isBox = boundsType == WorldActionCreatedEntityBoundsType::BoundingBox;
    if (property == WorldActionProperty::Length)
        query.value = halfBoundingBoxLengthValue;
    else if (property == WorldActionProperty::Width && (isRadius || isBox))
        query.value = isRadius ? boundingRadiusValue : halfBoundingBoxWidthValue;
    else if (property == WorldActionProperty::BoundingRadius && isRadius)
        query.value = boundingRadiusValue;
    else
        return;
    query.found = true;
}

void CreateUnitsPointOperatorAtomic::Validate(const EntityDef& def) const
{
    unit.Validate(def, "CreateUnits PointOperator");
    // The created units' reports share the projectile's wording.
    CreatedEntities::ValidateBoundsType(boundsType, def, "CreateSkillshotProjectile");
}
