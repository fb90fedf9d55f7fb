#include "Game/World/Action/Operator/ChangeAbilityChargesOperatorAtomic.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeAbilityChargesOperatorAtomic::Read(Archive& archive)
{
    archive.ReadObject("ability", ability);
    operations.Read(archive);
}

void ChangeAbilityChargesOperatorAtomic::Write(Archive& archive)
{
    archive.WriteObject("ability", ability);
    operations.Write(archive);
}

WorldActionResult ChangeAbilityChargesOperatorAtomic::Apply(const WorldActionParams& params, Entity*, Entity*, float,
                                                            float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    ChangedAbilities::ForEach(ability, params, [&](IAbility& changed) {
        changed.charges = ChangedAbilities::ChangedCharges(params, changed, operations);
    });
    return WorldActionResult();
}

void ChangeAbilityChargesOperatorAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(ability, "ChangeAbilityChargesAtomic", def);
}
