/*
 * Drives a player's avatar and attributes inside a test world: hero spawning and replacement,
 * skins, respawn timing, kill streaks, attribute bonuses and checksums. The fixture installs a
 * fake script and the shipped constants, and a test then seats a player, whose hero, if the seat
 * names one, spawns during CreatePlayer. Tests change the script, the constants or the tick first
 * and act afterwards, because the results are derived from those values. Time is counted in ticks
 * of a hundredth of a second, so tick 1000 is 10 s. The last test runs two worlds side by side
 * with a script for each.
 */
#include "Game/Entity/Player/PlayerAvatar.h"

#include "Core/String/StringLanguage.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class PlayerAvatarTest : public FenUnitWorld
{
protected:
    PlayerAvatarTest()
        : script(new FakeWorldScript)
    {
        // The fixture keeps the raw pointer to adjust the rules during a test and does not delete
        // the script itself.
        world.ReplaceScript(script);
        LoadShippedWorldConst(systems);
        // A spawn point away from the origin: a hero found at 12, 30 was really placed by this
        // basis and not left at a default position.
        script->spawnBasis.position = Vector3(12.0f, 0.0f, 30.0f);
    }

    // A human seat playing the hero of that definition.
    Entity* AddHeroPlayer(int32_t playerIndex, int32_t teamIndex, const char* heroName)
    {
        PlayerSlot seat;
        seat._coreState.teamIndex = teamIndex;
        SeatHuman(seat, "Seat");
        seat._heroState._heroDefId.SetName(heroName);
        // The scope lives until the function returns, so it covers the hero's spawn inside
        // CreatePlayer as well. Tests that call SpawnHero or CreateUnitParams directly open their
        // own.
        World::RandModifiableScope simulating(world);
        return world.Entities().CreatePlayer(playerIndex, seat);
    }

    static EntityDefId DefId(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }

    // Releases every unit, as the end of a match does, so the players may go.
    void ReleaseUnits()
    {
        // What the release reports goes into this local capture and is not checked, which keeps it
        // out of a capture that a test opens afterwards.
        OutputCapture capture;
        world.Entities().ReleaseAllUnits();
    }

    FakeWorldScript* script;
};

// Compares x and z exactly, without a tolerance, so it suits positions that are set and not
// computed. The height is left out, and a failure prints where the unit really stands.
testing::AssertionResult IsAt(const Entity* unit, float x, float z)
{
    const Vector3& position = unit->IUnit()->basis.Basis().position;
    if (position.x == x && position.z == z)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << position.x << ", " << position.z;
}
}

TEST_F(PlayerAvatarTest, ASeatsHeroSpawnsAtTheSpawnBasisWithTheStartingGlyphPoints)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    Entity* hero = player->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    const IUnit& unit = *hero->IUnit();
    EXPECT_EQ(std::string(hero->Def()->entityDefId.GetName()), "Hero_Marrowind");
    EXPECT_EQ(unit.ownership.PlayerIndex(), 3);
    EXPECT_EQ(unit.ownership.TeamIndex(), 1);
    EXPECT_TRUE(IsAt(hero, 12.0f, 30.0f));
    EXPECT_EQ(unit.death.PostDeathBehavior(), UnitPostDeathBehavior::RespawnExternally);
    EXPECT_EQ(unit.experience.UnspentGlyphPoints(), g_worldConst->hero.startingGlyphPoints);
    EXPECT_TRUE(IsPlayerHero(unit));

    // The hero leaves the avatar as the unit is released.
    ReleaseUnits();
    EXPECT_EQ(player->IPlayer()->avatar.Hero(), nullptr);
}

TEST_F(PlayerAvatarTest, ASeatWithoutAHeroSpawnsNone)
{
    // Counted before the player exists, so the last check also catches a hero that was spawned but
    // never handed to the avatar.
    const int32_t unitCount = world.Entities().Units().Count();
    Entity* player = AddHeroPlayer(2, 0, "");
    EXPECT_EQ(player->IPlayer()->avatar.Hero(), nullptr);
    EXPECT_EQ(world.Entities().Units().Count(), unitCount);
}

TEST_F(PlayerAvatarTest, TheHerosNameIsTheNameOfItsDefinitionInTheCurrentLanguage)
{
    // The string file has to be in the test data before LoadLanguage asks for it. The expected
    // name below therefore comes from the shipped Ukrainian text.
    systems.Data().Write("String/uk.string", ReadWholeFile(std::string(TestPaths::DataDir()) + "/String/uk.string"));
    ScopedStringSystem strings;
    strings.System().LoadLanguage(StringLanguage::Ukrainian);
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    EXPECT_STREQ(player->IPlayer()->avatar.GetHeroName(), "Марровінд");

    ReleaseUnits();
    // Opened after the release, so the list holds just what GetHeroName reports. Without a hero it
    // returns an empty string, not null, and raises exactly one assert.
    OutputCapture capture;
    EXPECT_STREQ(player->IPlayer()->avatar.GetHeroName(), "");
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST_F(PlayerAvatarTest, AHeroChangeKeepsBasisExperienceAndGlyphPoints)
{
    for (bool glyphsEnabled : {true, false})
    {
        SCOPED_TRACE(glyphsEnabled ? "glyph points in use" : "glyph points disabled");
        script->glyphsEnabled = glyphsEnabled;
        // The player of the first pass still holds index 4 during the second, so the second pass
        // takes index 5.
        Entity* player = AddHeroPlayer(glyphsEnabled ? 4 : 5, 0, "Hero_Marrowind");
        PlayerAvatar& avatar = player->IPlayer()->avatar;
        Entity* oldHero = avatar.Hero();
        ASSERT_NE(oldHero, nullptr);
        // Several levels of the shipped table, whichever they are.
        oldHero->IUnit()->experience.AddExperiencePoints(3500.0f, false, false);
        // The level is read back instead of being written here, so a change to the level table
        // does not break the test. Requiring more than 1 keeps the later comparison from passing
        // with a hero that never gained a level.
        const int32_t level = oldHero->IUnit()->experience.Level();
        ASSERT_GT(level, 1);
        oldHero->IUnit()->experience.SetUnspentGlyphPoints(3);
        Basis moved;
        moved.position = Vector3(40.0f, 0.0f, 41.0f);
        // Moved off the spawn basis, so that 40, 41 on the new hero can only have come from the
        // old one.
        oldHero->IUnit()->basis.SetBasis(moved, true);
        // The id is taken while the old hero still exists. After SpawnHero the old pointer may
        // refer to a released or reused entity and must not be used to identify it.
        const int32_t oldHeroId = oldHero->GetId();

        World::RandModifiableScope simulating(world);
        avatar.SpawnHero(DefId("Hero_Sedgeborn"), EntityDefId());
        Entity* newHero = avatar.Hero();
        ASSERT_NE(newHero, nullptr);
        // The pool may hand the old hero's entity out again: the id tells them apart.
        EXPECT_NE(newHero->GetId(), oldHeroId);
        EXPECT_EQ(world.Entities().FindEntity(oldHeroId, EntityType::Unit), nullptr);
        const IUnit& unit = *newHero->IUnit();
        EXPECT_EQ(std::string(newHero->Def()->entityDefId.GetName()), "Hero_Sedgeborn");
        EXPECT_EQ(unit.experience.ExperiencePoints(), 3500.0f);
        EXPECT_EQ(unit.experience.Level(), level);
        // Three points differ from the shipped starting count of 1. With glyphs in use the 3 is
        // carried over; with glyphs disabled the new hero has 1, as a fresh hero would.
        EXPECT_EQ(unit.experience.UnspentGlyphPoints(), glyphsEnabled ? 3 : 1);
        EXPECT_TRUE(IsAt(newHero, 40.0f, 41.0f));
    }
}

TEST_F(PlayerAvatarTest, TheHeroWearsTheGroupOfItsSkinAndTheDefaultGroupForAnyOtherSkin)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    PlayerAvatar& avatar = player->IPlayer()->avatar;
    struct Case
    {
        const char* skinName;
        int32_t skinGroupIndex;
    };
    // A skin of another hero, and a skin that names nothing, leave the default group.
    const Case cases[] = {
        {"Hero_Marrowind-Frost", 1},
        {"Hero_Sedgeborn-Frost", 0},
        {"Skin-Hero_Marrowind-Default", 0},
        {"", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skinName);
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // The player already has a hero in each pass, so this call replaces it. A skin that does
        // not fit is accepted quietly, which the empty assert list below confirms.
        avatar.SpawnHero(DefId("Hero_Marrowind"), DefId(c.skinName));
        ASSERT_NE(avatar.Hero(), nullptr);
        EXPECT_EQ(avatar.Hero()->IUnit()->skins.SkinGroupIndex(), c.skinGroupIndex);
        EXPECT_EQ(avatar.Hero()->IUnit()->skins.SkinIndex(), 0);
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(PlayerAvatarTest, ASecondHeroForAPlayerIsReportedAndTheFirstStaysTheHero)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    Entity* hero = player->IPlayer()->avatar.Hero();
    OutputCapture capture;
    // Builds the unit directly, because avatar.SpawnHero would replace the first hero and never
    // reach the conflict.
    CreateUnitParams params(Proxy("Hero_Sedgeborn"), Vector3(), Matrix33());
    params.playerIndex = 3;
    params.isHero = true;
    World::RandModifiableScope simulating(world);
    Entity* second = world.Entities().CreateUnit(params);
    // The assert is matched by the text of its expression, so rewording that condition in the
    // avatar means changing this string too. The second unit is still created and still belongs to
    // player 3.
    EXPECT_EQ(capture.Asserts(), Strings{"hero == NULL"});
    EXPECT_EQ(player->IPlayer()->avatar.Hero(), hero);
    EXPECT_EQ(second->IUnit()->ownership.PlayerIndex(), 3);
}

TEST_F(PlayerAvatarTest, TheRespawnRateShortensTheGameModesRespawnTime)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    Entity* hero = player->IPlayer()->avatar.Hero();
    PlayerAvatar& avatar = player->IPlayer()->avatar;
    script->respawnTimeBase = 40.0f;
    EXPECT_EQ(avatar.GetRespawnTimeRemaining(), 0.0f) << "a living hero";

    FakeUnitAttributeSources sources;
    sources.heroes[player] = hero;
    sources.AddBuffModifier(hero, UnitFloatModifierType::RespawnRateScalar, 0.25f);
    // The modifier counts towards the attributes once they are recalculated, so this must follow
    // each AddBuffModifier.
    hero->IUnit()->attributes.RecalculateModifierState();
    world.SetTick(1000);
    hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    // The rate takes a quarter off the base: 40 * (1 - 0.25) = 30 s. Death was at tick 1000, so at
    // tick 1500, 5 s later, 25 s remain.
    EXPECT_EQ(avatar.GetRespawnTimeRemaining(), 30.0f);
    world.SetTick(1500);
    EXPECT_EQ(avatar.GetRespawnTimeRemaining(), 25.0f);

    world.GetDebugWorldState().instantRespawnTimes = true;
    EXPECT_EQ(avatar.GetRespawnTimeRemaining(), 0.0f);
    // Switched off again, or the zero expected below would come from the debug setting and not
    // from the cap.
    world.GetDebugWorldState().instantRespawnTimes = false;

    // A rate beyond 1 is capped: the hero may come back at once, never before it died.
    sources.AddBuffModifier(hero, UnitFloatModifierType::RespawnRateScalar, 1.0f);
    hero->IUnit()->attributes.RecalculateModifierState();
    OutputCapture capture;
    EXPECT_EQ(avatar.GetRespawnTimeRemaining(), 0.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PlayerAvatarTest, ADeadHeroComesBackAtTheSpawnBasisOnTheFirstPassAfterItsTime)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    Entity* hero = player->IPlayer()->avatar.Hero();
    // Death at tick 100 plus 1.2 s gives 2.2 s, which falls between two passes half a second
    // apart. The hero therefore stays dead for 1.5 s, longer than its respawn time.
    script->respawnTimeBase = 1.2f;
    Basis away;
    away.position = Vector3(50.0f, 0.0f, 50.0f);
    hero->IUnit()->basis.SetBasis(away, true);
    world.SetTick(100);
    hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    // Dead until 2.2 s: the passes at 1.5 s and 2.0 s leave it, the one at 2.5 s revives it.
    while (world.GetTick() < 250)
    {
        RunTick(world);
        EXPECT_TRUE(hero->IUnit()->death.IsDead()) << world.GetTick();
    }
    RunTick(world);
    EXPECT_FALSE(hero->IUnit()->death.IsDead());
    EXPECT_TRUE(IsAt(hero, 12.0f, 30.0f));
}

TEST_F(PlayerAvatarTest, StreaksAndMultiKillsCountHeroKillsAndDeaths)
{
    Entity* player = AddHeroPlayer(3, 1, "Hero_Marrowind");
    PlayerAvatar& avatar = player->IPlayer()->avatar;
    Entity* enemyHero = CreateUnit("Hero_Sedgeborn", -1, 0);
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 0);
    // The constants are global, so the shipped value is kept and put back after the loop. The loop
    // uses EXPECT and not ASSERT, so a failed step still reaches that line.
    const float threshold = g_worldConst->attack.multiKillTimeThreshold;
    g_worldConst->attack.multiKillTimeThreshold = 5.0f;

    struct Step
    {
        int32_t tick;
        Entity* killed;
        int32_t multiKill;
    };
    // With a 5 s limit, the kill at tick 1400 comes 4 s after the first and raises the count to 2.
    // The minion changes nothing. The kill at tick 2000 comes 6 s after the last hero kill, so the
    // count starts again at 1.
    const Step steps[] = {
        {1000, enemyHero, 1},
        {1400, enemyHero, 2},
        {1500, minion, 2},
        {2000, enemyHero, 1},
    };
    for (const Step& step : steps)
    {
        world.SetTick(step.tick);
        avatar.OnHeroKill(step.killed);
        EXPECT_EQ(avatar.HeroMultiKill(), step.multiKill) << step.tick;
    }
    EXPECT_EQ(avatar.TimeOfLastHeroKill(), 20.0f);
    g_worldConst->attack.multiKillTimeThreshold = threshold;
    const WorldStatistics& statistics = world.Statistics();
    // The statistic keeps the largest value reached, 2, although the current count has dropped
    // back to 1.
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestHeroMultiKill), 2.0f);

    // True stands for a kill and false for a death. The streak reads 2 after two calls, so the
    // OnHeroKill calls above did not add to it. A kill ends the death streak and a death ends the
    // kill streak.
    avatar.OnHeroKillOrDeath(true);
    avatar.OnHeroKillOrDeath(true);
    EXPECT_EQ(avatar.KillStreak(), 2);
    avatar.OnHeroKillOrDeath(false);
    EXPECT_EQ(avatar.KillStreak(), 0);
    EXPECT_EQ(avatar.DeathStreak(), 1);
    avatar.OnHeroKillOrDeath(true);
    EXPECT_EQ(avatar.KillStreak(), 1);
    EXPECT_EQ(avatar.DeathStreak(), 0);
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestKillStreak), 2.0f);
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestDeathStreak), 1.0f);
}

TEST_F(PlayerAvatarTest, TheShippedConstantsGiveOneStartingGlyphPointAndTwelveSecondsForAMultiKill)
{
    // The glyph count expected after a hero change with glyphs disabled rests on this value, so
    // the two must be changed together.
    EXPECT_EQ(g_worldConst->hero.startingGlyphPoints, 1);
    EXPECT_EQ(g_worldConst->attack.multiKillTimeThreshold, 12.0f);
}

TEST_F(PlayerAvatarTest, AKitsAttributePointsBecomeTheShippedBonusesOfTheirAttributes)
{
    Entity* player = AddHeroPlayer(3, 1, "");
    PlayerAttributes& attributes = player->IPlayer()->attributes;
    PlayerAttributes::AttributePoints points;
    // Attack power past both thresholds; maximum mana past the weak one.
    points[0] = 25;
    points[4] = 12;
    attributes.Apply(points, 2);
    const UnitAttributeValues& values = attributes.Values();
    // 10 points at 3, 10 at 2 and 5 at 1, and 2 low-level points at 1.5.
    EXPECT_EQ(values[static_cast<int32_t>(UnitAttributeType::AttackPower)], 58.0f);
    // 10 points at 20 and 2 at 15, and 2 low-level points at 10.
    EXPECT_EQ(values[static_cast<int32_t>(UnitAttributeType::MaxManaPoints)], 250.0f);
    // No points: the low-level points alone.
    EXPECT_EQ(values[static_cast<int32_t>(UnitAttributeType::MaxHitPoints)], 24.0f);
    // No kit attribute names it.
    EXPECT_EQ(values[static_cast<int32_t>(UnitAttributeType::Tenacity)], 0.0f);
    EXPECT_EQ(attributes.Points()[0], 25);
    EXPECT_EQ(attributes.LowLevelPlayerPoints(), 2);
    // Compares addresses, not contents: the attribute sources must hand out the player's own array
    // and not a copy of it.
    EXPECT_EQ(GetUnitAttributeSources().PlayerAttributes(*player), &values);
}

TEST_F(PlayerAvatarTest, TheAttributesChecksumFollowsEveryApplyOfPointsAndLowLevelPoints)
{
    Entity* player = AddHeroPlayer(3, 1, "");
    PlayerAttributes& attributes = player->IPlayer()->attributes;
    // Recomputes the sum from the public getters, as a reference that cannot be stale. The sum is
    // unsigned, so an overflow wraps around and stays well defined.
    const auto fresh = [&] {
        return ComputeContainerChecksum(attributes.Points()) +
               static_cast<uint32_t>(attributes.LowLevelPlayerPoints()) + ComputeContainerChecksum(attributes.Values());
    };
    const auto checksum = [&] {
        int32_t sum = 0;
        attributes.GetChecksum(sum);
        return static_cast<uint32_t>(sum);
    };
    struct Step
    {
        int32_t point0;
        int32_t lowLevelPoints;
    };
    PlayerAttributes::AttributePoints points;
    uint32_t previous = checksum();
    // Each step changes one input: first the points, then the low-level points, then the points
    // again. A checksum that missed either input would repeat the previous value.
    for (const Step step : {Step{25, 0}, Step{25, 2}, Step{0, 2}})
    {
        points[0] = step.point0;
        attributes.Apply(points, step.lowLevelPoints);
        EXPECT_NE(checksum(), previous) << step.point0 << " " << step.lowLevelPoints;
        EXPECT_EQ(checksum(), fresh());
        previous = checksum();
    }
}

TEST_F(PlayerAvatarTest, TheAttributesRefuseAnArrayOfAnotherLength)
{
    Entity* player = AddHeroPlayer(3, 1, "");
    PlayerAttributes read(player);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, player->IPlayer()->attributes);
    // Both texts are 22 characters long, so just the count changes. If the label is not found,
    // replace throws std::out_of_range and the test fails instead of reading unaltered text.
    text.replace(text.find("attributeValueCount 26"), 22, "attributeValueCount 25");
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(result.errors, Strings{"attributeValueCount does not have correct count. 25 specified but 26 required."});
}

TEST_F(PlayerAvatarTest, TwoWorldsWhoseHeroesEarnDieAndReviveKeepEqualChecksums)
{
    // Both matches start on the shipped constants.
    {
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }
    std::vector<Entity*> heroes;
    for (World* each : {&world, &other})
    {
        StartMatch(*each, kSeed);
        // Each world gets a script of its own with equal rates, and the fixture's script pointer
        // is not used in this test.
        FakeWorldScript* rules = new FakeWorldScript;
        each->ReplaceScript(rules);
        rules->passiveIncomeRate = 3.0f;
        rules->respawnTimeBase = 2.0f;
        PlayerSlot seat;
        seat._coreState.teamIndex = 1;
        SeatHuman(seat, "Seat");
        seat._heroState._heroDefId.SetName("Hero_Marrowind");
        World::RandModifiableScope simulating(*each);
        heroes.push_back(each->Entities().CreatePlayer(3, seat)->IPlayer()->avatar.Hero());
    }
    for (int32_t tick = 0; tick < 600; ++tick)
    {
        // Both heroes die before the same tick runs, at 1.2 s. With a respawn time of 2 s they are
        // due at 3.2 s, well before the run ends at 6 s.
        if (tick == 120)
        {
            for (Entity* hero : heroes)
                hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
        }
        // ASSERT stops at the first tick that fails, which shows where the worlds part instead of
        // repeating the failure for the remaining ticks.
        ASSERT_TRUE(RunTickInBothWorlds(tick));
    }
    EXPECT_FALSE(heroes[0]->IUnit()->death.IsDead());
    // 600 ticks are 6 s, and 6 * 3 = 18 gold, so the income also runs while the hero is dead.
    EXPECT_EQ(world.Entities().FindPlayerAtIndex(3)->IPlayer()->economy.GetGold(), 18.0f);
}
