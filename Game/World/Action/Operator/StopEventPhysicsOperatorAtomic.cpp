/*
 * Stops a unit's scripted movement when it is of the kind named in the data. Apply compares the
 * running movement's type with its own and passes the stop reason and the buff's id to the
 * movement, which decides whether that buff may end it. Validate limits the reasons that data may
 * give.
 */
#include "Game/World/Action/Operator/StopEventPhysicsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(StopEventPhysicsOperatorAtomic)

template <typename Io>
void StopEventPhysicsOperatorAtomic::Visit(Io& io)
{
    io.Enum("eventType", eventType);
    io.Enum("stopType", stopType);
}

WorldActionResult StopEventPhysicsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity*,
                                                        float, float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    IUnit* unit = OperatorTargets::UnitOf(primary);
    // The type must match, so an operator meant to end a knockback leaves a jump that has since
    // replaced it running.
    if (unit == nullptr || !unit->eventPhysics.IsActive() || unit->eventPhysics.GetParams().eventType != eventType)
        return WorldActionResult();
    // A movement that another buff started is refused, with its report, by the movement itself.
    unit->eventPhysics.Stop(stopType, params.buff != nullptr ? params.buff->GetId() : -1);
    return WorldActionResult();
}

void StopEventPhysicsOperatorAtomic::Validate(const EntityDef& def) const
{
    // Reports the definition by name and leaves stopType as it is; Apply does not repeat the test.
    if (stopType != UnitEventPhysicsStopType::WorldActionBuffDead &&
        stopType != UnitEventPhysicsStopType::WorldActionSkillShotCollision)
        REPORT_ERROR("%s has StopEventPhysics with invalid stopType", def.entityDefId.GetName());
}
