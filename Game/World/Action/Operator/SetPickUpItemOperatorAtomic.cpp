#include "Game/World/Action/Operator/SetPickUpItemOperatorAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

void SetPickUpItemOperatorAtomic::Read(Archive& archive)
{
    archive.ReadField("pickUpItem", pickUpItem);
}

void SetPickUpItemOperatorAtomic::Write(Archive& archive)
{
    archive.WriteField("pickUpItem", pickUpItem);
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
    if (!pickUpItem.IsValid())
    {
        REPORT_ERROR("EntityDefId not found: %s", pickUpItem.GetName());
        return;
    }
    const Entity* proxy = pickUpItem.GetProxyEntity();
    if (proxy == nullptr || proxy->IItem() == nullptr)
        REPORT_ERROR("SetPickUpItem names %s, which is not an item\nContext: %s", pickUpItem.GetName(),
                     requestingDef.entityDefId.GetName());
}
