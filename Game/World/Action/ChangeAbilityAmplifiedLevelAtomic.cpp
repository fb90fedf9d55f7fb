/*
 * Overrides the level of one amplified use state on each ability that the selection yields. The
 * level is worked out once from the params, then written ability by ability through
 * ChangedAbilities.
 */
#include "Game/World/Action/ChangeAbilityAmplifiedLevelAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilityAmplifiedLevelAtomic)

template <typename Io>
void ChangeAbilityAmplifiedLevelAtomic::Visit(Io& io)
{
    io.Object("changedAbility", changedAbility);
    io.Enum("amplifiedLevelValue", amplifiedLevelValue);
    io.Int("amplifiedUseIndex", amplifiedUseIndex);
}

WorldActionResult ChangeAbilityAmplifiedLevelAtomic::Execute(const WorldActionParams& params)
{
    const int32_t index = amplifiedUseIndex;
    // Evaluated before the loop, so all the selected abilities get the same level, converted from
    // float to integer.
    const int32_t level = WorldActionMathOperator::ToInteger(params.GetValue(amplifiedLevelValue, nullptr, nullptr));
    ChangedAbilities::ForEach(changedAbility, params, [&](IAbility& ability) {
        // An ability without a definition passes; one whose definition decides amplification by
        // target is reported.
        ASSERT_AS(ability.Def() == NULL || !ability.Def()->overrideIsAmplifiedAbilityUseBasedOnTarget,
                  "!def->overrideIsAmplifiedAbilityUseBasedOnTarget");
        // Reading sets no bounds on the index, so this test keeps the write inside the array; a
        // negative index or one from kCount up changes nothing.
        if (index >= 0 && index < AbilityAmplifiedUseStates::kCount)
            ability.amplifiedUseStates.states[index].overrideLevel = level;
    });
    return WorldActionResult();
}

void ChangeAbilityAmplifiedLevelAtomic::Validate(const EntityDef& def) const
{
    // Proxy ability types are refused because a proxy's state belongs to its definition.
    ChangedAbilities::RefuseProxyAbilities(changedAbility, "ChangeAbilityAmplifiedLevelAtomic", def);
}
