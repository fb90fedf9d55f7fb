/*
 * Recalculates the charges of the abilities that a stored selector matches. Apply lets
 * ChangedAbilities walk the matches and computes each new count from the stored operations, while
 * Validate turns down selectors that name proxy abilities.
 */
#include "Game/World/Action/Operator/ChangeAbilityChargesOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilityChargesOperatorAtomic)

template <typename Io>
void ChangeAbilityChargesOperatorAtomic::Visit(Io& io)
{
    io.Object("ability", ability);
    io.Inline(operations);
}

// Both entities are ignored: the abilities come from the selector and the params alone.
WorldActionResult ChangeAbilityChargesOperatorAtomic::Apply(const WorldActionParams& params, Entity*, Entity*, float,
                                                            float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    ChangedAbilities::ForEach(ability, params, [&](IAbility& changed) {
        // The ability is passed in as well, so each match gets its own result, which replaces the
        // old count instead of being added to it.
        changed.charges = ChangedAbilities::ChangedCharges(params, changed, operations);
    });
    return WorldActionResult();
}

void ChangeAbilityChargesOperatorAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(ability, "ChangeAbilityChargesAtomic", def);
}
