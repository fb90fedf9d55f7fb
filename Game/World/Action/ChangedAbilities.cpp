/*
 * Helpers for code that changes abilities: one reports proxy types in a definition, one computes a
 * new charge count, and one turns a resolved list entry into an ability. None of them changes an
 * ability itself.
 */
#include "Game/World/Action/ChangedAbilities.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionMathOperationList.h"
#include "Game/World/Action/WorldActionMathOperator.h"

void ChangedAbilities::RefuseProxyAbilities(const WorldActionAbilities& abilities, const char* atomicName,
                                            const EntityDef& def)
{
    // The range is checked first, so a type outside the enum asserts and never reaches the proxy
    // test.
    const int32_t type = static_cast<int32_t>(abilities.abilityType);
    if (!ASSERT_AS(type >= 0 && type < kWorldActionAbilitiesTypeCount, "false"))
        return;
    if (abilities.abilityType == WorldActionAbilitiesType::ProxyRootTriggerEventAbility ||
        abilities.abilityType == WorldActionAbilitiesType::ProxyCurrentTriggerEventAbility)
        REPORT_ERROR("Cannot use %s with proxy abilities\nContext: %s", atomicName, def.entityDefId.GetName());
}

int32_t ChangedAbilities::ChangedCharges(const WorldActionParams& params, const IAbility& ability,
                                         const WorldActionMathOperationList& operations)
{
    // The charges stay a float through the whole list of operations, so fractions are dropped once
    // at the end: a final 2.7 becomes 2.
    const float charges = operations.Evaluate(params, static_cast<float>(ability.charges), nullptr, nullptr);
    return WorldActionMathOperator::ToInteger(charges);
}

IAbility* ChangedAbilities::AbilityOf(Entity* entry)
{
    if (!ASSERT_AS(entry != NULL, "i.entity != NULL"))
        return nullptr;
    return entry->IAbility();
}
