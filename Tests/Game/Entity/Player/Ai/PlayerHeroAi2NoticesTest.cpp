// What the hero bots do when a unit dies or leaves the world, and when the computer stops playing a
// hero: the bot's mission hears of it, a hero that the mission recruited is let go, and the unit
// leaves the bot's nearby lists and, once released, its objective.
#include "Core/Type/Pool.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ReleaseWorldMissions.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// What the missions heard, in order: the notice, the unit's id and whether the unit was still a
// recruit of the mission then.
Strings g_notices;

// A mission kind that only listens. It keeps no fields of its own, so it fits the pool's slots.
class ListeningMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::DefendBase;

    using Mission::Mission;

    void OnUnitKilled(Entity& unit) override { Note("killed", unit); }
    void OnUnitReleased(Entity& unit) override { Note("released", unit); }
    void OnHeroAiDisabled(Entity& unit) override { Note("heroAiDisabled", unit); }

protected:
    bool OnUpdate(float) override { return false; }

private:
    void Note(const char* notice, const Entity& unit) const
    {
        g_notices.push_back(std::string(notice) + " " + std::to_string(unit.GetId()) +
                            (GetRecruitListIndexOfUnit(&unit) != -1 ? " recruited" : " free"));
    }
};

Mission* MakeListeningMission(Pool& pool, Entity* missionEntity)
{
    return new (pool.Allocate(sizeof(ListeningMission))) ListeningMission(missionEntity);
}

std::string Notice(const char* notice, const Entity* unit, bool recruited)
{
    return std::string(notice) + " " + std::to_string(unit->GetId()) + (recruited ? " recruited" : " free");
}

// The human players of HighmoorHeroesMatch, the one of team 0 handing its hero to the computer,
// and a second computer-played hero of team 0 at seat 1.
class PlayerHeroAi2NoticesTest : public HighmoorHeroesMatch
{
protected:
    PlayerHeroAi2NoticesTest()
    {
        g_entityPool->SetMissionStandIn(&MakeListeningMission);
        ally = AddComputerPlayedHeroes(world);
        allyHero = ally->IPlayer()->avatar.Hero();
        g_notices.clear();
    }

    ~PlayerHeroAi2NoticesTest() override
    {
        for (World* each : {&world, &other})
        {
            if (each->IsStateValid())
                ReleaseWorldMissions(*each);
        }
        g_entityPool->SetMissionStandIn(nullptr);
        g_notices.clear();
    }

    // Hands seat 3's hero to the computer and adds the computer-played ally at seat 1; the ally.
    static Entity* AddComputerPlayedHeroes(World& target)
    {
        OutputCapture capture;
        Entity* added = AddHeroPlayer(target, 1, 0);
        added->IPlayer()->ai.SetHeroAiEnabled(true);
        target.Players().GetPlayer(3)->IPlayer()->ai.SetHeroAiEnabled(true);
        return added;
    }

    // A mission of team 0 that has recruited the heroes of seats 3 and 1 of target.
    static Entity* RecruitBothHeroes(World& target)
    {
        EntityDefId id;
        id.SetName("Mission-DefendBase");
        Entity* mission = target.Entities().CreateMission(id, target.Teams().GetTeam(0));
        if (mission == nullptr)
            return nullptr;
        for (int32_t seat : {3, 1})
            mission->IMission()->_mission->RecruitUnit(*target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero(), 0);
        return mission;
    }

    static void Kill(World& target, Entity* unit)
    {
        RunAsSimulation(target, [&] { unit->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
        // The world announces a death when it processes its dead units, in its next tick.
        RunWorldTick(target);
    }

    static void Release(World& target, Entity* unit)
    {
        target.Entities().PrepareUnitRelease(unit);
        target.Entities().ReleaseEntity(unit);
    }

    // The player-AI pass of a tick reports the human seats' missing difficulty; nothing else may be.
    static bool OnlyPassReports(const Strings& asserts)
    {
        return std::count(asserts.begin(), asserts.end(), "false") == static_cast<std::ptrdiff_t>(asserts.size());
    }

    static PlayerHeroAi2& BotOf(Entity* seat) { return seat->IPlayer()->ai.HeroAi(); }
    static Mission& Behaviour(Entity* mission) { return *mission->IMission()->_mission; }

    Entity* ally = nullptr;
    Entity* allyHero = nullptr;
};
} // namespace

TEST_F(PlayerHeroAi2NoticesTest, ARecruitThatDiesIsLetGoAndForgottenFromEveryNearbyList)
{
    Entity* mission = RecruitBothHeroes(world);
    ASSERT_NE(mission, nullptr);
    // Every player's bot hears of a death, whether or not the computer plays its hero.
    BotOf(ally).GetNearbyUnits().friendlyHeroes.PushBack(hero);
    BotOf(ally).GetNearbyUnits().enemyHeroes.PushBack(enemyHero);
    BotOf(enemyPlayer).GetNearbyUnits().enemyHeroes.PushBack(hero);
    BotOf(enemyPlayer).GetNearbyUnits().attackers.PushBack(hero);

    OutputCapture capture;
    Kill(world, hero);
    EXPECT_TRUE(OnlyPassReports(capture.Asserts())) << testing::PrintToString(capture.Asserts());
    // The seat-1 bot tells the mission first and lets the hero go, so the hero's own bot has no
    // mission left to tell.
    EXPECT_EQ(g_notices, Strings{Notice("killed", hero, true)});
    EXPECT_EQ(Behaviour(mission).GetRecruitListIndexOfUnit(hero), -1);
    EXPECT_EQ(Behaviour(mission).GetRecruitListIndexOfUnit(allyHero), 0);
    EXPECT_EQ(BotOf(player).GetMission(), nullptr);
    EXPECT_EQ(BotOf(ally).GetMission(), mission);
    EXPECT_FALSE(BotOf(ally).GetNearbyUnits().friendlyHeroes.Contains(hero));
    EXPECT_FALSE(BotOf(enemyPlayer).GetNearbyUnits().enemyHeroes.Contains(hero));
    EXPECT_FALSE(BotOf(enemyPlayer).GetNearbyUnits().attackers.Contains(hero));
    EXPECT_TRUE(BotOf(ally).GetNearbyUnits().enemyHeroes.Contains(enemyHero)) << "only the dead unit goes";

    // A unit that is no recruit is only heard of, by the bot left in the mission.
    g_notices.clear();
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 100.0f, 30.0f);
    ASSERT_NE(minion, nullptr);
    const std::string notice = Notice("killed", minion, false);
    Kill(world, minion);
    EXPECT_TRUE(OnlyPassReports(capture.Asserts())) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(g_notices, Strings{notice});
    EXPECT_EQ(Behaviour(mission).Recruits(0).Count(), 1);
}

TEST_F(PlayerHeroAi2NoticesTest, AReleasedUnitThatTheObjectiveNamesResetsTheObjective)
{
    Entity* mission = RecruitBothHeroes(world);
    ASSERT_NE(mission, nullptr);
    Entity* bystander = CreateUnit("Minion_Fenguard", 1, 104.0f, 30.0f);
    ASSERT_NE(bystander, nullptr);
    struct Case
    {
        const char* how;
        bool namesTarget;
        bool inTargetUnits;
    };
    for (const Case& c : {Case{"among the target units", true, true}, Case{"as the target unit", true, false},
                          Case{"not at all", false, false}})
    {
        SCOPED_TRACE(c.how);
        Entity* target = CreateUnit("Minion_Fenguard", 1, 100.0f, 30.0f);
        ASSERT_NE(target, nullptr);
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
        objective.targetUnits.PushBack(bystander);
        if (c.namesTarget && c.inTargetUnits)
            objective.targetUnits.PushBack(target);
        objective.targetUnit = c.namesTarget && !c.inTargetUnits ? target : bystander;
        Behaviour(mission).SetRecruitObjective(*hero, objective);
        ASSERT_TRUE(BotOf(player).GetMissionObjective() == objective);
        g_notices.clear();

        OutputCapture capture;
        Release(world, target);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(BotOf(player).GetMissionObjective() == MissionObjective(), c.namesTarget);
        EXPECT_EQ(BotOf(player).GetMissionObjective() == objective, !c.namesTarget);
        EXPECT_EQ(BotOf(player).GetMission(), mission) << "the hero stays recruited";
        EXPECT_EQ(g_notices.size(), 2u) << "each recruit's bot tells the mission";
    }
}

TEST_F(PlayerHeroAi2NoticesTest, AReleasedRecruitIsLetGoWhileItIsStillItsPlayersHero)
{
    Entity* mission = RecruitBothHeroes(world);
    ASSERT_NE(mission, nullptr);
    // The hero's own bot tells the mission first and lets it go; the other recruit's bot, still
    // in the mission, tells it too.
    const Strings notices = {Notice("released", allyHero, true), Notice("released", allyHero, false)};
    OutputCapture capture;
    Release(world, allyHero);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(g_notices, notices);
    EXPECT_EQ(Behaviour(mission).Recruits(0).Count(), 1);
    EXPECT_EQ(BotOf(ally).GetMission(), nullptr);
    EXPECT_EQ(BotOf(player).GetMission(), mission);
    EXPECT_TRUE(Behaviour(mission).DisbandedUnits().IsEmpty());
}

TEST_F(PlayerHeroAi2NoticesTest, SwitchingTheComputerOffLetsTheHeroGo)
{
    Entity* mission = RecruitBothHeroes(world);
    ASSERT_NE(mission, nullptr);
    OutputCapture capture;
    player->IPlayer()->ai.SetHeroAiEnabled(false);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(g_notices, Strings{Notice("heroAiDisabled", hero, true)});
    EXPECT_EQ(Behaviour(mission).GetRecruitListIndexOfUnit(hero), -1);
    EXPECT_EQ(BotOf(player).GetMission(), nullptr);
    EXPECT_FALSE(player->IPlayer()->ai.IsHeroAiEnabled());

    // Without a mission, or once off already, there is nothing to let go.
    g_notices.clear();
    player->IPlayer()->ai.SetHeroAiEnabled(false);
    enemyPlayer->IPlayer()->ai.SetHeroAiEnabled(false);
    EXPECT_TRUE(g_notices.empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(BotOf(ally).GetMission(), mission);
}

TEST_F(PlayerHeroAi2NoticesTest, TwoWorldsHearingOfTheSameDeathsAndReleasesKeepEqualChecksums)
{
    {
        OutputCapture capture;
        StartMatch(other);
        AddHeroPlayer(other, 3, 0);
        AddHeroPlayer(other, 4, 1);
        AddComputerPlayedHeroes(other);
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    OutputCapture capture;
    for (World* each : {&world, &other})
    {
        Entity* mission = RecruitBothHeroes(*each);
        ASSERT_NE(mission, nullptr);
        Entity* target = CreateUnit(*each, "Minion_Fenguard", 1, 100.0f, 30.0f);
        ASSERT_NE(target, nullptr);
        Entity* seat3Hero = each->Players().GetPlayer(3)->IPlayer()->avatar.Hero();
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
        objective.targetUnit = target;
        Behaviour(mission).SetRecruitObjective(*seat3Hero, objective);
        Release(*each, target);
        RunAsSimulation(*each, [&] { seat3Hero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    }
    for (int32_t tick = 0; tick < 60; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(BotOf(player).GetMission(), nullptr);
    EXPECT_EQ(other.Players().GetPlayer(3)->IPlayer()->ai.GetMission(), nullptr);
}
