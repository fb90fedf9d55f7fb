/*
 * Evaluates the reduction once and hands it, with the kind of change and the choice of cooldown,
 * to every selected ability. How the numbers turn into a new cooldown is left to the ability's
 * ApplyCooldownReduction.
 */
#include "Game/World/Action/ChangeAbilityRemainingCooldownAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilityRemainingCooldownAtomic)

template <typename Io>
void ChangeAbilityRemainingCooldownAtomic::Visit(Io& io)
{
    io.Object("changedAbility", changedAbility);
    io.Bool("changeActiveNotPassiveCooldown", changeActiveNotPassiveCooldown);
    io.Enum("changeType", changeType);
    io.Enum("reductionValue", reductionValue);
}

WorldActionResult ChangeAbilityRemainingCooldownAtomic::Execute(const WorldActionParams& params)
{
    // Taken before the loop, so a change to one ability cannot alter the amount used for the next.
    const float reduction = params.GetValue(reductionValue, nullptr, nullptr);
    ChangedAbilities::ForEach(changedAbility, params, [&](IAbility& ability) {
        // A true changeActiveNotPassiveCooldown picks the active cooldown, a false one the
        // passive.
        ability.ApplyCooldownReduction(changeType, changeActiveNotPassiveCooldown, reduction);
    });
    return WorldActionResult();
}

void ChangeAbilityRemainingCooldownAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(changedAbility, "ChangeAbilityRemainingCooldownAtomic", def);
}
