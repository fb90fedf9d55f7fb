#include "Game/Entity/Ability/AbilityBuffLinks.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"
#include "Game/World/World.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
class AbilityUseTest : public AbilityUnitWorld
{
protected:
    AbilityUseTest()
    {
        unit = CreateUnit("Test_TwoSets");
        attack = AbilityOf(unit, 0);
        strike = AbilityOf(unit, 1);
        blast = AbilityOf(unit, 2);
    }

    static IAbility* AbilityOf(Entity* owner, int32_t index)
    {
        return owner->IUnit()->abilities.AbilityAt(index)->IAbility();
    }

    // A use that runs, its action run or not, without going through a start.
    static void MarkRunning(IAbility& ability, bool hasActionExecuted)
    {
        ability.useState.isUsingAbility = true;
        ability.useState.hasActionExecuted = hasActionExecuted;
        ability.useState.cooldownProgress.progress = 0.0f;
    }

    static std::vector<bool> Running(std::initializer_list<const IAbility*> abilities)
    {
        std::vector<bool> running;
        for (const IAbility* ability : abilities)
            running.push_back(ability->IsUsingAbility());
        return running;
    }

    Entity* unit = nullptr;
    IAbility* attack = nullptr;
    IAbility* strike = nullptr;
    IAbility* blast = nullptr;
};
} // namespace

TEST_F(AbilityUseTest, EachTraitStopsWhatItForbids)
{
    struct Case
    {
        UnitTrait trait;
        bool attackRuns;
        bool specialsRun;
    };
    const std::vector<Case> cases = {
        {UnitTrait::Stunned, false, false},
        {UnitTrait::CannotAttack, false, true},
        {UnitTrait::CannotUseAbilities, true, false},
        {UnitTrait::Silenced, true, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.trait));
        for (IAbility* ability : {attack, strike, blast})
            MarkRunning(*ability, false);
        unit->IUnit()->traits.AddDynamicTrait(each.trait);
        EXPECT_EQ(Running({attack, strike, blast}),
                  (std::vector<bool>{each.attackRuns, each.specialsRun, each.specialsRun}));
        for (IAbility* ability : {strike, blast})
            EXPECT_EQ(ability->useState.cooldownProgress.progress, each.specialsRun ? 0.0f : 1.0f)
                << "a use stopped before its action gives its cooldown back";
        unit->IUnit()->traits.RemoveDynamicTrait(each.trait);
        for (IAbility* ability : {attack, strike, blast})
        {
            if (ability->IsUsingAbility())
                ability->StopUse(false, false);
        }
    }
}

TEST_F(AbilityUseTest, SilencedLetsAnExecutedActionFinishWhenTheDefinitionSaysSo)
{
    AbilityDef("Test_Strike").ignoreSilencedIfActionHasExecuted = true;
    struct Case
    {
        const char* name;
        IAbility* ability;
        bool hasActionExecuted;
        UnitTrait trait;
        bool keepsRunning;
    };
    const std::vector<Case> cases = {
        {"executed, ignoring silence", strike, true, UnitTrait::Silenced, true},
        {"not executed yet", strike, false, UnitTrait::Silenced, false},
        {"executed, stunned", strike, true, UnitTrait::Stunned, false},
        {"executed, without the flag", blast, true, UnitTrait::Silenced, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        MarkRunning(*each.ability, each.hasActionExecuted);
        unit->IUnit()->abilities.StopUsingAbilities(each.trait);
        EXPECT_EQ(each.ability->IsUsingAbility(), each.keepsRunning);
        EXPECT_EQ(each.ability->useState.cooldownProgress.progress,
                  each.keepsRunning || each.hasActionExecuted ? 0.0f : 1.0f);
        if (each.ability->IsUsingAbility())
            each.ability->StopUse(false, false);
    }
}

TEST_F(AbilityUseTest, AStoppedSpecialTakesTheSecondaryItIsSwappedTo)
{
    // The capture ability stands in as the strike's secondary: no set lists it as a special.
    IAbility* grab = AbilityOf(unit, 4);
    grab->SetPrimaryAbility(strike->ThisEntity());
    MarkRunning(*grab, false);
    unit->IUnit()->abilities.StopUsingAbilities(UnitTrait::Stunned);
    EXPECT_TRUE(grab->IsUsingAbility()) << "not swapped to it";
    strike->isSwappedToChild = true;
    unit->IUnit()->abilities.StopUsingAbilities(UnitTrait::Stunned);
    EXPECT_FALSE(grab->IsUsingAbility());
    strike->isSwappedToChild = false;
    grab->ClearPrimaryAbility(strike->ThisEntity());
}

TEST_F(AbilityUseTest, ScriptedMovementStopsTheUsesItDisables)
{
    AbilityDef("Test_Attack").minDisablingEventPhysicsLevel = 3;
    AbilityDef("Test_Strike").minDisablingEventPhysicsLevel = 2;
    MarkRunning(*attack, true);
    MarkRunning(*strike, true);
    MarkRunning(*blast, false);
    GetUnitEventPhysicsNotices().StopAbilitiesDisabledByEventPhysics(*unit, 2);
    EXPECT_EQ(Running({attack, strike, blast}), (std::vector<bool>{true, false, false}))
        << "level 3 is above 2; -1 is disabled by every level";
    EXPECT_EQ(strike->useState.cooldownProgress.progress, 0.0f) << "its action ran: the cooldown goes on";
    attack->StopUse(false, false);
}

TEST_F(AbilityUseTest, StoppingAUseThatDoesNotRunIsRefused)
{
    strike->useState.cooldownProgress.progress = 0.25f;
    OutputCapture capture;
    strike->StopUse(true, true);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"useState.isUsingAbility"});
    EXPECT_EQ(strike->useState.cooldownProgress.progress, 0.25f);
}
