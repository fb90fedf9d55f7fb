/*
 * Sets or clears the capturer of the primary unit. The secondary entity is reduced to a source
 * that is either a unit or null, and the capture target is touched only when that differs from the
 * source it already has.
 */
#include "Game/World/Action/Operator/ChangeCaptureSourceToSecondaryEntityOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

WorldActionResult ChangeCaptureSourceToSecondaryEntityOperatorAtomic::Apply(const WorldActionParams&, Entity* primary,
                                                                            Entity* secondary, float, float delayTime,
                                                                            float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // A secondary that is no unit counts as none, so it detaches the current capturer just as a
    // null secondary does.
    Entity* source = secondary != nullptr && secondary->IUnit() != nullptr ? secondary : nullptr;
    // A capturer channelling again, or a release of a capture already let go, changes nothing.
    if (unit->captureTarget.CaptureSource() == source)
        return WorldActionResult();
    unit->captureTarget.SetCaptureSource(source);
    return WorldActionResult();
}
