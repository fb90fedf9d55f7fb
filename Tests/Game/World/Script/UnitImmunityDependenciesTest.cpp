/*
 * Checks a rule that keeps one labelled unit immune depending on which other labelled units are
 * dead. Each test fills the definition, creates labelled units and starts the rule, then kills or
 * revives units and reads the gate's immunity as a trait reference count. The rule belongs to the
 * fixture, so the helpers tell it of each death and revival themselves.
 */
#include "Game/World/Script/UnitImmunityDependencies.h"

#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/UnitImmunityDependenciesDef.h"
#include "Game/World/World.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
class UnitImmunityDependenciesTest : public HighmoorMatch
{
protected:
    // A unit of the team the map would have placed with the label.
    Entity* Labelled(const char* label, int32_t teamIndex = 0)
    {
        Entity* unit = CreateUnit("Minion_Fenguard", teamIndex, 95.0f, 25.0f);
        EXPECT_NE(unit, nullptr);
        unit->IUnit()->CreateMetaData().scriptLabel = label;
        return unit;
    }

    // Team 0's gate depends on the listed labels.
    void DependOn(std::initializer_list<const char*> allDead, std::initializer_list<const char*> anyDead)
    {
        UnitImmunityDependency& dependency = def.teams[0].PushBack();
        dependency.dependentUnitLabel = "Gate";
        for (const char* label : allDead)
            dependency.allDeadPrerequisiteUnitLabels.PushBack() = label;
        for (const char* label : anyDead)
            dependency.anyDeadPrerequisiteUnitLabels.PushBack() = label;
    }

    void Kill(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff); });
        // The call carries the unit but no dead-or-alive flag, so the death has to be done before
        // the rule is told.
        rule.OnUnitDeathChanged(*unit);
    }
    void Revive(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->death.RespawnInPlace(); });
        rule.OnUnitDeathChanged(*unit);
    }

    // The references of the two immunity traits, which always go together.
    static int32_t Immunity(const Entity* unit)
    {
        // A count, unlike a flag, shows an immunity granted twice: 2 instead of 1.
        const UnitTraitRefCounts& counts = unit->IUnit()->traits.RefCounts();
        EXPECT_EQ(counts[UnitTrait::CannotBeTargetedByEnemiesDynamic], counts[UnitTrait::CannotBeDamagedFromScript]);
        return counts[UnitTrait::CannotBeDamagedFromScript];
    }

    UnitImmunityDependenciesDef def;
    // Declared after def, because members are built in declaration order and the rule's
    // constructor takes def.
    UnitImmunityDependencies rule{*world.GetScript(), def};
};
} // namespace

TEST_F(UnitImmunityDependenciesTest, WithoutPrerequisitesTheFirstDeathOrRevivalLiftsTheImmunity)
{
    DependOn({}, {});
    Entity* gate = Labelled("Gate");
    Entity* ward = Labelled("Ward");
    Entity* otherGate = Labelled("Gate", 1);
    rule.OnNewGameStarted();
    EXPECT_EQ(Immunity(gate), 1);
    EXPECT_EQ(Immunity(ward), 0);
    // The dependencies are team 0's alone.
    EXPECT_EQ(Immunity(otherGate), 0);

    // The ward is in neither list. Empty lists count as met, yet only once a death change arrives,
    // which is why the gate still had 1 after the start.
    Kill(ward);
    EXPECT_EQ(Immunity(gate), 0);
    Revive(ward);
    EXPECT_EQ(Immunity(gate), 0);
}

TEST_F(UnitImmunityDependenciesTest, AllDeadPrerequisitesHoldTheImmunityWhileAnyOfThemLives)
{
    DependOn({"Ward", "Tower"}, {});
    Entity* gate = Labelled("Gate");
    Entity* ward = Labelled("Ward");
    Entity* tower = Labelled("Tower");
    rule.OnNewGameStarted();
    Kill(ward);
    EXPECT_EQ(Immunity(gate), 1);
    Kill(tower);
    EXPECT_EQ(Immunity(gate), 0);
    // A prerequisite back on its feet brings the immunity back, once.
    Revive(ward);
    EXPECT_EQ(Immunity(gate), 1);
    // The living ward already fails the condition, so this revival must leave the count at 1, not
    // raise it to 2.
    Revive(tower);
    EXPECT_EQ(Immunity(gate), 1);
}

TEST_F(UnitImmunityDependenciesTest, AnyDeadPrerequisitesNeedOneOfThemDead)
{
    DependOn({"Ward"}, {"Tower", "Shrine"});
    Entity* gate = Labelled("Gate");
    Entity* ward = Labelled("Ward");
    Entity* shrine = Labelled("Shrine");
    Labelled("Tower");
    rule.OnNewGameStarted();
    Kill(ward);
    EXPECT_EQ(Immunity(gate), 1);
    // The ward fills the first list, and the shrine alone is enough for the second: the tower
    // stays alive throughout.
    Kill(shrine);
    EXPECT_EQ(Immunity(gate), 0);
    Revive(shrine);
    EXPECT_EQ(Immunity(gate), 1);
}

TEST_F(UnitImmunityDependenciesTest, UnitsWithoutALabelOrATeamChangeNothing)
{
    // With empty lists any death that the rule heeds would lift the immunity, so a count still at
    // 1 proves that both deaths were ignored.
    DependOn({}, {});
    Entity* gate = Labelled("Gate");
    rule.OnNewGameStarted();
    Entity* unlabelled = CreateUnit("Minion_Fenguard", 0, 95.0f, 25.0f);
    Entity* neutral = Labelled("Ward", -1);
    Kill(unlabelled);
    Kill(neutral);
    EXPECT_EQ(Immunity(gate), 1);
}
