#include "Game/World/Action/ChangeAbilityRemainingCooldownAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeAbilityRemainingCooldownAtomic::Read(Archive& archive)
{
    archive.ReadObject("changedAbility", changedAbility);
    archive.ReadBool("changeActiveNotPassiveCooldown", changeActiveNotPassiveCooldown);
    ReadEnum(archive, "changeType", changeType);
    ReadEnum(archive, "reductionValue", reductionValue);
}

void ChangeAbilityRemainingCooldownAtomic::Write(Archive& archive)
{
    archive.WriteObject("changedAbility", changedAbility);
    archive.WriteBool("changeActiveNotPassiveCooldown", changeActiveNotPassiveCooldown);
    WriteEnum(archive, "changeType", changeType);
    WriteEnum(archive, "reductionValue", reductionValue);
}

WorldActionResult ChangeAbilityRemainingCooldownAtomic::Execute(const WorldActionParams& params)
{
    const float reduction = params.GetValue(reductionValue, nullptr, nullptr);
    ChangedAbilities::ForEach(changedAbility, params, [&](IAbility& ability) {
        ability.ApplyCooldownReduction(changeType, changeActiveNotPassiveCooldown, reduction);
    });
    return WorldActionResult();
}

void ChangeAbilityRemainingCooldownAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(changedAbility, "ChangeAbilityRemainingCooldownAtomic", def);
}
