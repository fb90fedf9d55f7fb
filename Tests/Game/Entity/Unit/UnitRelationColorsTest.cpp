// A unit's colour by its relation to the active player: the active player's own units, the units
// of allied and enemy players by whether they can move and whether they are heroes, the wave units
// of each side and the units of no side.
#include "Game/Entity/Unit/UnitRelationColors.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
// The seats are distinct, so a unit of the active player can be told from one of an ally in the
// same team.
constexpr int32_t kActiveSeat = 3;
constexpr int32_t kAllySeat = 4;
constexpr int32_t kEnemySeat = 0;
// The teams are 0 and 1, so 1 - kActiveTeam is the opposing one.
constexpr int32_t kActiveTeam = 1;

// Adds to the base fixture a world that has a client, with three seated players: the active one,
// an ally in the same team and an enemy in the other.
class UnitRelationColorsTest : public FenUnitWorld
{
protected:
    UnitRelationColorsTest()
    {
        client.activePlayerIndex = kActiveSeat;
        client.activeTeamIndex = kActiveTeam;
        other.SetWorldClient(&client, nullptr);
        StartMatch(other, kSeed);
        AddPlayer(other, kActiveSeat, kActiveTeam);
        AddPlayer(other, kAllySeat, kActiveTeam);
        AddPlayer(other, kEnemySeat, 1 - kActiveTeam);
    }

    // The world is torn down here because client is a member of this class and is destroyed before
    // the base class is; this body still runs while the client the world points to exists.
    ~UnitRelationColorsTest() override
    {
        client.shouldSendGameSignals = false;
        // Catches what the teardown prints; nothing checks it.
        OutputCapture capture;
        other.TeardownState();
        other.Teardown();
    }

    // A player index of -1 makes a unit without a player. A seated unit can leave teamIndex at -1,
    // since its relation then follows the player's team.
    Entity* ClientUnit(const char* name, int32_t playerIndex, int32_t teamIndex = -1)
    {
        return CreateUnit(other, name, playerIndex, teamIndex);
    }

    FakeWorldClient client;
    UnitRelationColors colors;
};
} // namespace

TEST_F(UnitRelationColorsTest, EachRelationTakesItsColour)
{
    struct Case
    {
        const char* name;
        Entity* unit;
        // Points into colors, so a case names the exact member expected.
        const Color* color;
    };
    const Case cases[] = {
        {"the active player's hero", ClientUnit("Hero_Marrowind", kActiveSeat), &colors.activePlayerHero},
        {"the active player's pet", ClientUnit("Minion_Fenguard", kActiveSeat), &colors.activePlayerMinion},
        {"an ally's hero", ClientUnit("Hero_Marrowind", kAllySeat), &colors.friendlyPlayerHero},
        {"an ally's pet", ClientUnit("Minion_Fenguard", kAllySeat), &colors.friendlyPlayerMinion},
        {"an ally's tower", ClientUnit("Tower_Highmoor", kAllySeat), &colors.friendlyStaticUnit},
        {"an enemy's hero", ClientUnit("Hero_Marrowind", kEnemySeat), &colors.enemyPlayerHero},
        {"an enemy's pet", ClientUnit("Minion_Fenguard", kEnemySeat), &colors.enemyPlayerMinion},
        {"an enemy's tower", ClientUnit("Tower_Highmoor", kEnemySeat), &colors.enemyStaticUnit},
        {"an allied wave minion", ClientUnit("Minion_Fenguard", -1, kActiveTeam), &colors.friendlyWaveMinion},
        {"an enemy wave minion", ClientUnit("Minion_Fenguard", -1, 1 - kActiveTeam), &colors.enemyWaveMinion},
        // Without a player the side decides alone, whatever the unit is.
        {"an enemy team's tower", ClientUnit("Tower_Highmoor", -1, 1 - kActiveTeam), &colors.enemyWaveMinion},
        {"a creep of no side", ClientUnit("Minion_Fenguard", -1), &colors.noTeamUnit},
    };
    // Started after the units are made, so the check at the end judges the colour lookups alone.
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A null unit must stop the test here, because the lookup accepts null and answers with a
        // colour of its own.
        ASSERT_NE(each.unit, nullptr);
        // Addresses are compared because the colours all start as the same opaque white; comparing
        // values would pass whichever member was picked.
        EXPECT_EQ(&colors.GetUnitRelationColor(each.unit), each.color);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(UnitRelationColorsTest, AStunDoesNotMakeAHeroStaticAndWithoutAnActiveTeamEveryoneIsAnEnemy)
{
    Entity* enemyHero = ClientUnit("Hero_Marrowind", kEnemySeat);
    Entity* allyHero = ClientUnit("Hero_Marrowind", kAllySeat);
    Entity* allyWave = ClientUnit("Minion_Fenguard", -1, kActiveTeam);
    // The stun is a dynamic trait, and the hero must keep the hero colour while it lasts.
    enemyHero->IUnit()->traits.AddDynamicTrait(UnitTrait::Stunned);
    EXPECT_EQ(&colors.GetUnitRelationColor(enemyHero), &colors.enemyPlayerHero);

    // The lookup reads the client anew on each call, so the existing units change relation at
    // once: team 1 no longer matches the active team of -1.
    client.activePlayerIndex = -1;
    client.activeTeamIndex = -1;
    EXPECT_EQ(&colors.GetUnitRelationColor(allyHero), &colors.enemyPlayerHero);
    EXPECT_EQ(&colors.GetUnitRelationColor(allyWave), &colors.enemyWaveMinion);
}

TEST_F(UnitRelationColorsTest, AUnitOfAWorldWithoutAClientOrNoUnitIsOpaqueWhite)
{
    // Black marks the two colours that these units could take by the ordinary rules, so a white
    // answer cannot have come from either of them.
    colors.noTeamUnit = Color(0.0f, 0.0f, 0.0f, 1.0f);
    colors.enemyPlayerHero = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The cast gives the null the same type as the other elements, without which the list's type
    // could not be deduced.
    for (const Entity* unit :
         {CreateUnit("Minion_Fenguard"), CreateUnit("Hero_Marrowind", 3), static_cast<Entity*>(nullptr)})
        EXPECT_EQ(Color::ToArgb32(colors.GetUnitRelationColor(unit)), 0xFFFFFFFFu);
}
