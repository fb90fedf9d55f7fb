#include "Game/World/Action/ChangeAbilityAmplifiedLevelAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/Action/ChangedAbilities.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeAbilityAmplifiedLevelAtomic::Read(Archive& archive)
{
    archive.ReadObject("changedAbility", changedAbility);
    ReadEnum(archive, "amplifiedLevelValue", amplifiedLevelValue);
    archive.ReadInt("amplifiedUseIndex", amplifiedUseIndex);
}

void ChangeAbilityAmplifiedLevelAtomic::Write(Archive& archive)
{
    archive.WriteObject("changedAbility", changedAbility);
    WriteEnum(archive, "amplifiedLevelValue", amplifiedLevelValue);
    archive.WriteInt("amplifiedUseIndex", amplifiedUseIndex);
}

WorldActionResult ChangeAbilityAmplifiedLevelAtomic::Execute(const WorldActionParams& params)
{
    const int32_t index = amplifiedUseIndex;
    const int32_t level = WorldActionMathOperator::ToInteger(params.GetValue(amplifiedLevelValue, nullptr, nullptr));
    ChangedAbilities::ForEach(changedAbility, params, [&](IAbility& ability) {
        ASSERT_AS(ability.Def() == NULL || !ability.Def()->overrideIsAmplifiedAbilityUseBasedOnTarget,
                  "!def->overrideIsAmplifiedAbilityUseBasedOnTarget");
        if (index >= 0 && index < AbilityAmplifiedUseStates::kCount)
            ability.amplifiedUseStates.states[index].overrideLevel = level;
    });
    return WorldActionResult();
}

void ChangeAbilityAmplifiedLevelAtomic::Validate(const EntityDef& def) const
{
    ChangedAbilities::RefuseProxyAbilities(changedAbility, "ChangeAbilityAmplifiedLevelAtomic", def);
}
