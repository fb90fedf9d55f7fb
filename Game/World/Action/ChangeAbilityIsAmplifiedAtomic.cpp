/*
 * Writes the amplified flag into one use state of each selected ability. The flag and the index
 * are fixed in the definition, so the params serve just to find the abilities.
 */
#include "Game/World/Action/ChangeAbilityIsAmplifiedAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilityIsAmplifiedAtomic)

template <typename Io>
void ChangeAbilityIsAmplifiedAtomic::Visit(Io& io)
{
    io.Object("changedAbility", changedAbility);
    io.Bool("isAmplified", isAmplified);
    io.Int("amplifiedUseIndex", amplifiedUseIndex);
}

WorldActionResult ChangeAbilityIsAmplifiedAtomic::Execute(const WorldActionParams& params)
{
    const int32_t index = amplifiedUseIndex;
    ChangedAbilities::ForEach(changedAbility, params, [&](IAbility& ability) {
        // The check tolerates an ability without a definition; otherwise the definition must not
        // decide amplification by target, or it is reported.
        ASSERT_AS(ability.Def() == NULL || !ability.Def()->overrideIsAmplifiedAbilityUseBasedOnTarget,
                  "!def->overrideIsAmplifiedAbilityUseBasedOnTarget");
        // The index defaults to -1, so an action that never sets it fails this test and leaves the
        // abilities as they were. The test also guards the array access against other values out
        // of range.
        if (index >= 0 && index < AbilityAmplifiedUseStates::kCount)
            ability.amplifiedUseStates.states[index].isAmplified = isAmplified;
    });
    return WorldActionResult();
}

void ChangeAbilityIsAmplifiedAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(changedAbility, "ChangeAbilityIsAmplifiedAtomic", def);
}
