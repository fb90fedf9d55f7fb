/*
 * Reveals one actor's unit to the entity the action picked. Apply first requires that entity to be
 * a unit, then resolves the configured actor through the params and asks that unit's own detection
 * part to reveal it to the primary.
 */
#include "Game/World/Action/Operator/AttemptDetectActorOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

// Read and Write both run through Visit, so a field listed there is loaded and saved under the
// same key.
DEFINE_READ_WRITE_THROUGH_VISIT(AttemptDetectActorOperatorAtomic)

template <typename Io>
void AttemptDetectActorOperatorAtomic::Visit(Io& io)
{
    io.Enum("detectedActor", detectedActor);
}

WorldActionResult AttemptDetectActorOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                          Entity* secondary, float, float delayTime,
                                                          float travelTime) const
{
    if (OperatorTargets::UnitOf(primary) == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The actor may resolve to no entity or to one that is no unit; UnitOf gives null for both and
    // nothing is revealed.
    IUnit* detected = OperatorTargets::UnitOf(params.GetActorEntity(detectedActor, primary, secondary));
    if (detected != nullptr)
        detected->abilityDetect.Reveal(primary);
    return WorldActionResult();
}
