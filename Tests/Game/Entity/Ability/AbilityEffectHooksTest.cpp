// An ability shows its uses on its owner in a client world: the start alias of its owner's skin
// (the critical one for a critical use) on the start hook, the execute alias on the execute hook,
// and the start effect runs out when the use stops. A world without a view shows nothing.
#include "Core/Effect/Effect.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEffectAliasTable.h"
#include "Support/EffectUnitWorld.h"
#include "Support/TimedTestAbility.h"

#include <gtest/gtest.h>

namespace
{
// Test_Strike of a presented, seen Test_TwoSets unit executes at once and runs for a second; the
// unit's skin names "Test_Start" (the glow with the 2D sound), "Test_Crit" and "Test_Execute"
// (the glow alone).
class AbilityEffectHooksTest : public EffectUnitWorld
{
protected:
    AbilityEffectHooksTest()
    {
        GiveTimedTestAction(AbilityDef("Test_Strike"), AbilityTiming{1.0f, 0.0f, 0.0f, 1.0f});
        AbilityEffectsDef& effectsDef = AbilityDef("Test_Strike").effectsDef;
        effectsDef.startEffectAliasId.SetName("Test_Start");
        effectsDef.startCriticalEffectAliasId.SetName("Test_Crit");
        effectsDef.executeEffectAliasId.SetName("Test_Execute");
        unit = CreatePresentedUnit("Test_TwoSets");
        See(unit, true);
        ISkinDef* skin = unit->IUnit()->skins.GetCurrentSkinDef();
        if (skin != nullptr)
        {
            UnitEffectAliasTable defaults;
            AddAlias(defaults, "Test_Start", "spawn_2d");
            AddAlias(defaults, "Test_Crit", "");
            AddAlias(defaults, "Test_Execute", "");
            skin->effects.builtAliasTable.aliases.Clear();
            skin->effects.builtAliasTable.Build(defaults, UnitEffectAliasTable());
        }
        strike = unit->IUnit()->abilities.AbilityAt(1)->IAbility();
    }

    static void AddAlias(UnitEffectAliasTable& table, const char* name, const char* sound)
    {
        UnitEffectAlias& alias = table.aliases.PushBack();
        alias.name.Append(name);
        UnitEffectLevel& effect = alias.effectLevels.PushBack();
        effect.effectId.SetName("Test_Glow");
        if (*sound != '\0')
            alias.soundLevels.PushBack().soundId.SetName(sound);
    }
    void StartStrike(bool alwaysCritical)
    {
        client.GetDebugWorldState().alwaysCriticalHit = alwaysCritical;
        World::RandModifiableScope simulating(client);
        strike->StartUse(nullptr, Vector3());
    }

    Entity* unit = nullptr;
    IAbility* strike = nullptr;
};
} // namespace

TEST_F(AbilityEffectHooksTest, AUseStartsItsStartAndExecuteAliasesAndItsStopLetsTheStartEffectRunOut)
{
    ASSERT_NE(unit->IUnit()->skins.GetCurrentSkinDef(), nullptr);
    EXPECT_EQ(strike->startEffectHook.GetOwnerEntity(), unit);
    EXPECT_EQ(strike->executeEffectHook.GetOwnerEntity(), unit);
    StartStrike(false);
    ASSERT_TRUE(strike->IsUsingAbility());
    ASSERT_NE(strike->startEffectHook.GetEffect(), nullptr);
    EXPECT_STREQ(strike->startEffectHook.GetEffectId()->GetName(), "Test_Glow");
    ASSERT_EQ(sounds.played.size(), 1u) << "the start alias' sound";
    EXPECT_STREQ(sounds.PlayedName(0), "spawn_2d");
    EXPECT_NE(strike->executeEffectHook.GetEffect(), nullptr) << "executed within the start";
    EXPECT_EQ(strike->executeEffectHook.GetSoundId(), nullptr);

    unit->IUnit()->UpdateVisiblePresentation();
    EXPECT_EQ(strike->startEffectHook.GetLastRenderUpdate(), frames.frameCounter);
    strike->StopUse(true, false);
    EXPECT_TRUE(strike->startEffectHook.IsCleaningUp());
    EXPECT_FALSE(strike->executeEffectHook.IsCleaningUp());
    EXPECT_FLOAT_EQ(strike->startEffectHook.timeScale, 1.0f);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
    EXPECT_TRUE(output.Errors().empty()) << output.Errors().front();
}

TEST_F(AbilityEffectHooksTest, ACriticalUseTakesTheCriticalAliasAndTheHostShowsNothing)
{
    StartStrike(true);
    ASSERT_TRUE(strike->IsUsingAbility());
    ASSERT_NE(strike->startEffectHook.GetEffect(), nullptr);
    EXPECT_TRUE(sounds.played.empty()) << "the critical alias has no sound";

    Entity* hostUnit = CreateUnit(server, "Test_TwoSets");
    IAbility& hostStrike = *hostUnit->IUnit()->abilities.AbilityAt(1)->IAbility();
    {
        World::RandModifiableScope simulating(server);
        hostStrike.StartUse(nullptr, Vector3());
    }
    EXPECT_TRUE(hostStrike.IsUsingAbility());
    EXPECT_EQ(hostStrike.startEffectHook.GetEffectId(), nullptr) << "a world without a view starts no hook";
    EXPECT_EQ(hostStrike.executeEffectHook.GetEffectId(), nullptr);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}
