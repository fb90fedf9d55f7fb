/*
 * Recomputes the charges of each selected ability from a list of operations and stores the outcome
 * directly on the ability.
 */
#include "Game/World/Action/ChangeAbilityChargesAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilityChargesAtomic)

template <typename Io>
void ChangeAbilityChargesAtomic::Visit(Io& io)
{
    io.Object("ability", ability);
    // Inline puts the operation fields beside "ability" in the same record, not in a nested one.
    io.Inline(operations);
}

WorldActionResult ChangeAbilityChargesAtomic::Execute(const WorldActionParams& params)
{
    ChangedAbilities::ForEach(ability, params, [&](IAbility& changed) {
        // Worked out inside the loop because ChangedCharges takes the ability being changed, so
        // the outcome may differ between abilities.
        changed.charges = ChangedAbilities::ChangedCharges(params, changed, operations);
    });
    return WorldActionResult();
}

void ChangeAbilityChargesAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(ability, "ChangeAbilityChargesAtomic", def);
}
