#include "Game/World/Action/ChangeAbilityChargesAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeAbilityChargesAtomic::Read(Archive& archive)
{
    archive.ReadObject("ability", ability);
    operations.Read(archive);
}

void ChangeAbilityChargesAtomic::Write(Archive& archive)
{
    archive.WriteObject("ability", ability);
    operations.Write(archive);
}

WorldActionResult ChangeAbilityChargesAtomic::Execute(const WorldActionParams& params)
{
    ChangedAbilities::ForEach(ability, params, [&](IAbility& changed) {
        changed.charges = ChangedAbilities::ChangedCharges(params, changed, operations);
    });
    return WorldActionResult();
}

void ChangeAbilityChargesAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(ability, "ChangeAbilityChargesAtomic", def);
}
