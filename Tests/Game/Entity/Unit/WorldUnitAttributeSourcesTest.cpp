// The world's sources of unit attributes read the unit's own parts: a pet keeps pace with its
// player's hero, and a unit's attack ability gives its attack rate.
#include "Game/Entity/Unit/WorldUnitAttributeSources.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
using A = UnitAttributeType;

// Checks attribute values computed in a running match against the numbers they derive from: a
// pet's top speed against its hero's, and an attack rate against the ability's cooldown. The base
// match supplies the world and the hero, while the fixture spawns further units for the same
// player and reads uncapped values back through the attribute query.
class WorldUnitAttributeSourcesTest : public HighmoorHeroesMatch
{
protected:
    // A unit of the player's at seat 3, beside its hero.
    Entity* CreatePlayersUnit(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(40.0f, 0.0f, 40.0f), Matrix33());
        params.playerIndex = 3;
        params.teamIndex = 0;
        // Must outlive the return expression, so that CreateUnit runs inside this scope.
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    static float UncappedValue(const Entity* unit, UnitAttributeType type)
    {
        return unit->IUnit()->attributes.GetAttributeQuery(type).CalculateUncappedValue();
    }
};
} // namespace

TEST_F(WorldUnitAttributeSourcesTest, APetRunsAtItsHerosSpeedPlusItsOffset)
{
    OutputCapture capture;
    Entity* thrall = CreatePlayersUnit("Pet_Marrowind_Thrall");
    ASSERT_NE(thrall, nullptr);
    ASSERT_TRUE(thrall->IUnit()->Def()->pet.isPet);
    // Taken from the pet's own definition, so the expected sum follows the game data instead of a
    // fixed number.
    const float offset = thrall->IUnit()->Def()->movePhysics.petParentLinearSpeedOffset;
    EXPECT_FLOAT_EQ(UncappedValue(thrall, A::MaxLinearSpeed), UncappedValue(hero, A::MaxLinearSpeed) + offset);
    EXPECT_FLOAT_EQ(UncappedValue(hero, A::MaxLinearSpeed), hero->IUnit()->Def()->movePhysics.baseMaxSpeedLinear)
        << "a hero that is no pet runs at its own speed";
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(WorldUnitAttributeSourcesTest, TheAttackAbilitysCooldownGivesTheAttacksPerSecond)
{
    const UnitAttackAbilityValues attack = GetUnitAttributeSources().AttackAbility(*hero->IUnit());
    ASSERT_TRUE(attack.exists);
    const float cooldown = hero->IUnit()->abilities.AttackAbility()->IAbility()->BaseActiveCooldownTime();
    // Stops the test before the division below; a cooldown of 0.8, for example, gives 1.25 attacks
    // per second.
    ASSERT_GT(cooldown, 0.0f);
    // Compared exactly, since the source should hand the cooldown through without arithmetic.
    EXPECT_EQ(attack.cooldownTime, cooldown);
    const PerLevelUnitValueQuery perSecond = hero->IUnit()->attributes.GetAttributeQuery(A::DerivedAttacksPerSecond);
    EXPECT_FLOAT_EQ(perSecond.baseValue, 1.0f / cooldown);
}
