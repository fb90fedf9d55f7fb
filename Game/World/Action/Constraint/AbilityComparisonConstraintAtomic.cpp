/*
 * Compares the abilities two records select, by identity or through the definition a proxy stands
 * for. Either record selecting none or several makes the constraint false.
 */
#include "Game/World/Action/Constraint/AbilityComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityComparisonConstraintAtomic)

template <typename Io>
void AbilityComparisonConstraintAtomic::Visit(Io& io)
{
    io.Object("abilityA", abilityA);
    io.Object("abilityB", abilityB);
}

bool AbilityComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const Entity* a = AbilityConstraintTerms::SingleAbility(abilityA, params);
    const Entity* b = AbilityConstraintTerms::SingleAbility(abilityB, params);
    if (a == nullptr || b == nullptr)
        return false;
    // Identity decides unless A is a proxy and B a world ability. Two proxies must therefore be
    // the same entity, and a world ability in A does not match a proxy in B.
    if (!a->IsProxy() || b->IsProxy())
        return a == b;
    return b->Def() != nullptr && b->Def()->proxyEntity == a;
}

void AbilityComparisonConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(abilityA, def, "AbilityComparisonConstraintAtomic");
    AbilityConstraintTerms::ValidateNotList(abilityB, def, "AbilityComparisonConstraintAtomic");
}
