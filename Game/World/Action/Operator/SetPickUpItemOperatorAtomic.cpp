/*
 * Sets the item that the primary unit holds as a pick-up. Apply passes the id on without checking
 * it, so a wrong id shows up only through the reports of Validate.
 */
#include "Game/World/Action/Operator/SetPickUpItemOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SetPickUpItemOperatorAtomic)

template <typename Io>
void SetPickUpItemOperatorAtomic::Visit(Io& io)
{
    io.Field("pickUpItem", pickUpItem);
}

WorldActionResult SetPickUpItemOperatorAtomic::Apply(const WorldActionParams&, Entity* primary, Entity*, float,
                                                     float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    unit->pickUp.SetItem(pickUpItem);
    return WorldActionResult();
}

void SetPickUpItemOperatorAtomic::Validate(const EntityDef& requestingDef) const
{
    // An id that does not resolve is reported by name and ends the check, so one bad id does not
    // bring a second report below.
    if (!pickUpItem.IsValid())
    {
        REPORT_ERROR("EntityDefId not found: %s", pickUpItem.GetName());
        return;
    }
    // The proxy entity shows what kind of entity the id names. Having no proxy is reported in the
    // same way as having one that is no item.
    const Entity* proxy = pickUpItem.GetProxyEntity();
    if (proxy == nullptr || proxy->IItem() == nullptr)
        REPORT_ERROR("SetPickUpItem names %s, which is not an item\nContext: %s", pickUpItem.GetName(),
                     requestingDef.entityDefId.GetName());
}
