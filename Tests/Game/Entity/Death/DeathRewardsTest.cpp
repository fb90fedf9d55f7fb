/*
 * Checks who is paid for a death and how much. ResolveRewardKiller settles which unit and player
 * get the credit, ShouldRewardDeath decides whether the death pays at all, and GiveDeathRewards
 * shares out experience and gold by range, team and level. The first fixture sets the constants by
 * hand, so each amount can be worked out on paper, and a fake script records the gold awards. The
 * second plays shipped data in two worlds that must stay equal tick by tick.
 */
#include "Game/Entity/Death/DeathRewards.h"

#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestSeats.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Seats 0 and 1 on team 0, seat 2 on team 1, each with a hero at the origin; experience levels
// every 1000 points.
class DeathRewardsTest : public FenUnitWorld
{
protected:
    DeathRewardsTest()
    {
        sources.defence.baseMaxHitPoints = 500.0f;
        WorldConst& constants = systems.EntitySystems().Constants();
        // Entry 0 is 1000, entry 1 is 2000 and so on; the hero kill test takes its step of 1000
        // from two neighbouring entries.
        for (int32_t level = 0; level < ExperienceConstData::kExperienceLevelCount; ++level)
            constants.experience.experienceLevelTheshold[level] = 1000.0f * static_cast<float>(level + 1);
        constants.experience.groupExperienceBonusScalar = 1.5f;
        constants.experience.heroKillScalarOnNextExperienceLevelDelta = 0.5f;
        constants.experience.experienceScalarForLevelDeltaPerLevel = 0.25f;
        // Heroes at the origin are within this range of a unit that dies there; the tests move one
        // to 40 or 90 to put it outside.
        constants.economy.localAssetsRewardRange = 10.0f;
        constants.hero.assistTimeThreshold = 10.0f;
        for (int32_t seat = 0; seat < 3; ++seat)
        {
            players[seat] = AddPlayer(seat, seat < 2 ? 0 : 1);
            heroes[seat] = CreateUnit("Hero_Marrowind", seat);
            // The fake sources keep their own map from player to hero. A test that adds a seat
            // must add its hero here too, as the split gold test does.
            sources.heroes[players[seat]] = heroes[seat];
        }
    }

    static float Experience(Entity* hero) { return hero->IUnit()->experience.ExperiencePoints(); }

    FakeUnitAttributeSources sources;
    Entity* players[3] = {};
    Entity* heroes[3] = {};
};

TEST_F(DeathRewardsTest, OnlyADeathByTheOtherSidePaysAndNeverForABuffAgentOrAProjectile)
{
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    DeathRewards rewards(*minion);
    // Either half of the killer is enough: a unit without a player, or a player without a unit, as
    // long as it is on the other team.
    EXPECT_TRUE(rewards.ShouldRewardDeath(heroes[0], nullptr));
    EXPECT_TRUE(rewards.ShouldRewardDeath(nullptr, players[1]));
    EXPECT_FALSE(rewards.ShouldRewardDeath(heroes[2], nullptr));
    EXPECT_FALSE(rewards.ShouldRewardDeath(heroes[2], players[2]));
    // With neither unit nor player there is no side to compare, so nothing is paid.
    EXPECT_FALSE(rewards.ShouldRewardDeath(nullptr, nullptr));

    // The definitions are this test's own.
    minion->IUnit()->Def()->traits.Set(UnitTrait::SkillShotProjectile, true);
    // The same hero was paid for this minion above; the projectile trait alone now refuses it.
    EXPECT_FALSE(rewards.ShouldRewardDeath(heroes[0], players[0]));
    Entity* agent = CreateUnit("Agent_Buff", -1, 1);
    // A buff agent is known by the definition that the constants name, so the constant has to
    // match the unit just created.
    systems.EntitySystems().Constants().unit.buffAgent.SetName("Agent_Buff");
    EXPECT_FALSE(DeathRewards(*agent).ShouldRewardDeath(heroes[0], players[0]));
}

TEST_F(DeathRewardsTest, TheKillerAndNearTeammatesShareAMinionsExperienceWithTheGroupBonus)
{
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    DeathRewards(*minion).GiveDeathRewards({heroes[0], players[0]});
    // (level 0 + 1) x 1.5 + 40, times the bonus 1.5 over the two heroes.
    EXPECT_FLOAT_EQ(Experience(heroes[0]), 41.5f * 1.5f / 2.0f);
    EXPECT_FLOAT_EQ(Experience(heroes[1]), 41.5f * 1.5f / 2.0f);
    EXPECT_EQ(Experience(heroes[2]), 0.0f);

    // A teammate out of range or dead has no share.
    heroes[1]->IUnit()->basis.SetBasis(Basis(Matrix33(), Vector3(40.0f, 0.0f, 0.0f)), true);
    DeathRewards(*CreateUnit("Minion_Fenguard", -1, 1)).GiveDeathRewards({heroes[0], players[0]});
    // A lone hero gets the plain 41.5: the group bonus applies only when several share. Added to
    // the first 31.125 this makes 72.625.
    EXPECT_FLOAT_EQ(Experience(heroes[0]), 41.5f * 1.5f / 2.0f + 41.5f);
    EXPECT_FLOAT_EQ(Experience(heroes[1]), 41.5f * 1.5f / 2.0f);
}

TEST_F(DeathRewardsTest, AHeroAtTheLastLevelGetsNoExperienceAndItsShareIsNotPassedOn)
{
    // Level 14 is the last one, as levels count from 0.
    heroes[1]->IUnit()->experience.SetLevel(14, false);
    const float before = Experience(heroes[1]);
    DeathRewards(*CreateUnit("Minion_Fenguard", -1, 1)).GiveDeathRewards({heroes[0], players[0]});
    EXPECT_EQ(Experience(heroes[1]), before);
    // Still half of 62.25, though the other half goes to nobody: a hero at the last level counts
    // when the shares are made and is left out only when they are paid.
    EXPECT_FLOAT_EQ(Experience(heroes[0]), 41.5f * 1.5f / 2.0f);
}

TEST_F(DeathRewardsTest, AHeroKillPaysTheVictimsLevelStepScaledByTheLevelDifference)
{
    heroes[2]->IUnit()->experience.SetLevel(2, false);
    // Sends the teammate out of range, so the killer gets the whole 1000 x 0.5 x 1.5 = 750 and no
    // group bonus enters.
    heroes[1]->IUnit()->basis.SetBasis(Basis(Matrix33(), Vector3(40.0f, 0.0f, 0.0f)), true);
    DeathRewards(*heroes[2]).GiveDeathRewards({heroes[0], players[0]});
    // (3000 - 2000) x 0.5, and 1 + 2 x 0.25 for the two levels the victim was ahead.
    EXPECT_FLOAT_EQ(Experience(heroes[0]), 500.0f * 1.5f);
}

TEST_F(DeathRewardsTest, AGlobalRewardReachesTeammatesWhereverTheyAreAndWhetherTheyLive)
{
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 1);
    // Distance and death would each cost this hero its share of a minion; for a tower its player
    // has to appear in both lists all the same.
    heroes[1]->IUnit()->basis.SetBasis(Basis(Matrix33(), Vector3(90.0f, 0.0f, 0.0f)), true);
    heroes[1]->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    ScopedTempFolder folder;
    const std::string path = folder.Path() + "/events.log";
    {
        OutputCapture capture;
        ASSERT_TRUE(world.OpenEventLog(path.c_str(), false));
    }
    // The tick is the number in brackets that opens the expected line.
    world.SetTick(12);
    DeathRewards(*tower).GiveDeathRewards({heroes[0], players[0]});
    const std::string teammate = "[" + std::to_string(players[1]->GetId()) + "]";
    const std::string line = std::string("[12] Unit death rewarded { KilledUnit:") + tower->ToString().GetBuffer() +
                             " , BDDUnit:" + heroes[0]->ToString().GetBuffer() +
                             " , BDDPlayer:0 , GoldEarners:" + teammate + " , ExperienceOwners:" + teammate + " }\n";
    {
        OutputCapture capture;
        // The file is read only after the world is down and no longer writes to its log.
        world.TeardownState();
        world.Teardown();
    }
    // Looks for the line anywhere in the log, which may hold other events; on failure the whole
    // file is printed.
    EXPECT_NE(ReadWholeFile(path).find(line), std::string::npos) << ReadWholeFile(path);
}

TEST_F(DeathRewardsTest, AHeroKilledByNoPlayerIsCreditedToTheLastPlayerWhoHurtIt)
{
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 1);
    // An entry in the victim's own change log: the hero of seat 2 hurt it at time 0, within the
    // assist threshold of 10 seconds.
    PlayerChangeLogEntry hit;
    hit.changeType = PlayerChangeType::Damage;
    hit.sourceUnitId = heroes[2]->GetId();
    hit.sourcePlayerIndex = 2;
    hit.sourceTeamIndex = 1;
    hit.targetUnitId = heroes[0]->GetId();
    hit.timeOfChange = 0.0f;
    players[0]->IPlayer()->changeLog.AddEntry(hit);
    DeathRewards rewards(*heroes[0]);
    // The tower dealt the blow but no player stands behind it, so the credit passes to the logged
    // hero and its player.
    const DeathRewards::Killer killer = rewards.ResolveRewardKiller(tower, nullptr);
    EXPECT_EQ(killer.unit, heroes[2]);
    EXPECT_EQ(killer.player, players[2]);
    const DeathRewards::Killer byPlayer = rewards.ResolveRewardKiller(heroes[2], players[2]);
    EXPECT_EQ(byPlayer.unit, heroes[2]);

    // The killer's own hero is no assisting hero; another damager's is, once.
    EntityList assisting;
    // Passing the killer's player leaves that player's hero out. It was the only one to do damage,
    // so the list stays empty and can be used again for the next call.
    rewards.GetAssistingHeroes(players[2], assisting);
    EXPECT_TRUE(assisting.IsEmpty());
    rewards.GetAssistingHeroes(nullptr, assisting);
    EXPECT_EQ(std::string(assisting.ToString()), std::string(EntityList(heroes[2]).ToString()));
    OutputCapture capture;
    // The list must come in empty. It still holds the hero from the call before, so this call
    // trips the assert, which the capture collects.
    rewards.GetAssistingHeroes(nullptr, assisting);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"assistingHeroes->Count() == 0"}));
}
TEST_F(DeathRewardsTest, ADealerWhoseBuffsNameAnEarnerCreditsThatUnitAndItsPlayer)
{
    // A summoned minion of team 1 kills for the hero that its buffs name.
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    minion->IUnit()->buffs.SetOverrideDeathRewardEarner(heroes[2]);
    DeathRewards rewards(*heroes[0]);
    // The named earner goes before the dealer itself. No player is passed in, so the player found
    // is the earner's own.
    const DeathRewards::Killer killer = rewards.ResolveRewardKiller(minion, nullptr);
    EXPECT_EQ(killer.unit, heroes[2]);
    EXPECT_EQ(killer.player, players[2]);

    // Without an earner the minion is the killer, and nobody's player.
    minion->IUnit()->buffs.SetOverrideDeathRewardEarner(nullptr);
    // Nobody has hurt this hero, so there is no last player to fall back on either.
    DeathRewards minionRewards(*heroes[1]);
    const DeathRewards::Killer plain = minionRewards.ResolveRewardKiller(minion, nullptr);
    EXPECT_EQ(plain.unit, minion);
    EXPECT_EQ(plain.player, nullptr);
}

TEST_F(DeathRewardsTest, AMinionsSplitGoldGoesToTheKillerWholeAndToEachNearTeammateInShares)
{
    // The script is handed to the world and not deleted here; the pointer is kept only to read the
    // recorded awards.
    auto* script = new FakeWorldScript;
    script->awardsGold = false;
    world.ReplaceScript(script);
    // Half of the killer's gold is set aside for the assisting teammates as a group, not for each
    // of them.
    systems.EntitySystems().Constants().economy.minionKillAssistIncomeScalar = 0.5f;
    Entity* fourth = AddPlayer(3, 0);
    Entity* fourthHero = CreateUnit("Hero_Marrowind", 3);
    sources.heroes[fourth] = fourthHero;
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    UnitDeathDef& def = minion->IUnit()->Def()->death;
    // Equal bounds leave no spread for the reward, and with nothing per level the minion is worth
    // exactly 100.
    def.minBaseAssetsRewardOnDeath = Assets(100.0f);
    def.maxBaseAssetsRewardOnDeath = Assets(100.0f);
    def.perLevelAssetsRewardOnDeath = Assets(0.0f);
    DeathRewards(*minion).GiveDeathRewards({heroes[0], players[0]});
    ASSERT_EQ(script->awards.size(), 3u);
    EXPECT_EQ(script->awards[0].player, players[0]);
    EXPECT_EQ(script->awards[0].gold, 100.0f);
    EXPECT_EQ(script->awards[0].reason, EconomyReason::CreepKillIncome);
    for (size_t i : {1u, 2u})
    {
        // 100 x 0.5 = 50, split between two teammates, is 25 each. It comes on top of the killer's
        // 100, so the minion pays 150 in all.
        EXPECT_EQ(script->awards[i].gold, 25.0f);
        EXPECT_EQ(script->awards[i].reason, EconomyReason::CreepKillAssistIncome);
        EXPECT_EQ(script->awards[i].unit, minion);
    }
    EXPECT_EQ(script->awards[1].player, players[1]);
    EXPECT_EQ(script->awards[2].player, fourth);

    // A minion of a player pays as an enemy kill; a teammate's kill pays nothing at all.
    script->awards.clear();
    // Owned by seat 2 and so on team 1: the owner changes the reason of the award, not who may
    // earn it.
    Entity* pet = CreateUnit("Minion_Fenguard", 2);
    DeathRewards(*pet).GiveDeathRewards({heroes[0], players[0]});
    ASSERT_FALSE(script->awards.empty());
    EXPECT_EQ(script->awards[0].reason, EconomyReason::EnemyKillIncome);
    EXPECT_FALSE(DeathRewards(*pet).ShouldRewardDeath(heroes[2], players[2]));
}

// A match on the shipped map and data: a hero kills a minion by a blow of its own.
class DeathRewardsShippedMatchTest : public testing::Test
{
protected:
    ~DeathRewardsShippedMatchTest() override
    {
        OutputCapture capture;
        // A start that failed halfway can leave a world without state or not loaded, so both are
        // asked first. The state goes before the world that holds it.
        for (World* world : {&server, &client})
        {
            if (world->IsStateValid())
                world->TeardownState();
            if (world->IsWorldLoaded())
                world->Teardown();
        }
    }

    // Returns nothing because the ASSERT macros need a void function; the script comes back
    // through the reference.
    static void StartMatch(World& world, FakeWorldScript*& script)
    {
        OutputCapture capture;
        ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        SeatHuman(seats.Slot(1), "Bo");
        seats.Slot(0)._heroState._heroDefId.SetName("Hero_Marrowind");
        // Both worlds start from the same seed, seats and map, which the comparison of their
        // checksums depends on.
        ASSERT_TRUE(world.StartNewGame(20261215, seats, DebugWorldState(), "Highmoor_Open"));
        script = new FakeWorldScript;
        world.ReplaceScript(script);
    }

    // Declared before the worlds, so it is destroyed after them and the systems outlast both.
    ScopedWorldSystems systems;
    World server{"Server"};
    World client{"Client"};
};

TEST_F(DeathRewardsShippedMatchTest, AHeroKillingAMinionGainsItsExperienceAndItsPlayerTheGoldInBothWorldsAlike)
{
    FakeWorldScript* scripts[2] = {};
    float rewardShare = 0.0f;
    World* worlds[2] = {&server, &client};
    for (int32_t w = 0; w < 2; ++w)
    {
        StartMatch(*worlds[w], scripts[w]);
        World& world = *worlds[w];
        Entity* player = world.Players().GetPlayer(0);
        ASSERT_NE(player, nullptr);
        Entity* hero = player->IPlayer()->avatar.Hero();
        ASSERT_NE(hero, nullptr);
        EntityDefId minionId;
        minionId.SetName("Minion_Fenguard");
        // Placed where the hero stands, so range can't cost the hero its reward.
        CreateUnitParams params(minionId.GetProxyUnit(), hero->IUnit()->basis.Basis().position, Matrix33());
        params.teamIndex = 1;
        World::RandModifiableScope simulating(world);
        Entity* minion = world.Entities().CreateUnit(params);
        // Where this minion's gold lies between its bounds, read while it is still alive. A share
        // of 0.5 would give 18 + 0.5 x 6 = 21.
        rewardShare = minion->IUnit()->death.AssetRewardRangePercentage();
        DamageInfo info;
        info.damageType = DamageType::Pure;
        PendingDamage blow;
        // Far more than the minion's hit points, so one blow kills.
        blow.SetDamage(info, 100000.0f, world);
        blow.SetDealer(hero);
        blow.registerForStats = true;
        minion->IUnit()->damage.ApplyDamageWithDodge(blow);
    }
    for (int32_t tick = 0; tick < 60; ++tick)
    {
        for (World* world : worlds)
        {
            world->ExecuteTick();
            // ExecuteTick doesn't move the clock on for the caller, so the loop does it, the same
            // way for both worlds.
            world->SetTick(world->GetTick() + 1);
        }
        // Compared after each tick, so a difference stops the test where it first appears and
        // names the tick.
        ASSERT_TRUE(HaveEqualChecksums(server, client, WorldChecksumParams())) << tick;
    }
    EXPECT_TRUE(HaveEqualChecksums(server, client));

    // The shipped minion: 1.5 per level (level 0 counts as 1) and 40, and 18 to 24 gold.
    Entity* player = server.Players().GetPlayer(0);
    EXPECT_FLOAT_EQ(player->IPlayer()->avatar.Hero()->IUnit()->experience.ExperiencePoints(), 41.5f);
    EXPECT_FLOAT_EQ(player->IPlayer()->economy.GetGold(), 18.0f + rewardShare * 6.0f);
    EXPECT_EQ(server.Statistics().GetPlayerValue(0, WorldStatisticType::WaveMinionKills), 1.0f);
    // Each team has one player, so there is no teammate to assist, and the killer's award is the
    // only one.
    ASSERT_EQ(scripts[0]->awards.size(), 1u);
    EXPECT_EQ(scripts[0]->awards[0].reason, EconomyReason::CreepKillIncome);
}
} // namespace
