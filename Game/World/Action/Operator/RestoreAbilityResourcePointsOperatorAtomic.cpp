/*
 * Adds points of one resource to the primary if it is a living unit, using a value worked out from
 * the action's params. Validate reports a type that cannot be restored this way, but Apply does
 * not test the type again.
 */
#include "Game/World/Action/Operator/RestoreAbilityResourcePointsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RestoreAbilityResourcePointsOperatorAtomic)

template <typename Io>
void RestoreAbilityResourcePointsOperatorAtomic::Visit(Io& io)
{
    io.Enum("resourceType", resourceType);
    io.Enum("restoreValue", restoreValue);
}

WorldActionResult RestoreAbilityResourcePointsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                    Entity* secondary, float scale, float delayTime,
                                                                    float travelTime) const
{
    IUnit* unit = OperatorTargets::LivingUnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // A value of 20 at scale 1.5 asks for 30 points. The final true requests the floating text;
    // the gain in RemoveAbilityResourcePoints passes false.
    unit->abilities.AddResourcePoints(resourceType, params.GetValue(restoreValue, primary, secondary) * scale, true);
    return WorldActionResult();
}

void RestoreAbilityResourcePointsOperatorAtomic::Validate(const EntityDef& def) const
{
    // Hit points are restored through RestoreHitPoints, which queues a heal, so Health is refused
    // here along with an unset type.
    if (resourceType == AbilityResourceType::Invalid || resourceType == AbilityResourceType::Health)
    {
        REPORT_ERROR("%s has RestoreAbilityResourcePoints with invalid resourceType %s", def.entityDefId.GetName(),
                     ToString(resourceType));
    }
}
