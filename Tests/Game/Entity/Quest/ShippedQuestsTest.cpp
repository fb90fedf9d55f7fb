// The quests the skirmish ships, each forced to start on the shipped map and played to its end in
// two worlds fed the same events.
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/MissionEntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/CaptureFaeWellQuest.h"
#include "Game/Entity/Quest/HauntedMinionsQuest.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillAdjacentLaneTowersQuest.h"
#include "Game/Entity/Quest/KillDragonQuest.h"
#include "Game/Entity/Quest/KingOfTheHillQuest.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/Entity/Quest/RaiseGryphonQuest.h"
#include "Game/Entity/Quest/VericPlagueQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPoints.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingArchive.h"
#include "Support/RunAsSimulation.h"
#include "Support/TestPaths.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
// Used for the base class and for the second StartMatch, so both worlds are set up from the same
// mode; Both compares them by checksum and needs them to start alike.
constexpr const char* kShippedQuestsGameMode = "Highmoor_Skirmish";

// Heroes at seat 3 on team 0 and seat 4 on team 1 in both worlds.
class ShippedQuestsTest : public HighmoorMatch
{
protected:
    ShippedQuestsTest()
        : HighmoorMatch(kShippedQuestsGameMode)
    {
        // The second world gets its match here; the heroes are then added to both worlds in the
        // same order, seat 3 before seat 4, so that the two stay comparable.
        StartMatch(other, kShippedQuestsGameMode);
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 3, 0);
            AddHeroPlayer(*each, 4, 1);
        }
    }

    // The code in both worlds, then a tick of each; the two must then agree.
    testing::AssertionResult Both(const std::function<void(World&)>& code, int32_t ticks = 1)
    {
        // The code runs once per world, before either one ticks. It must therefore reach its
        // entities through the World it is handed: a pointer taken from the first world and
        // captured would be changed twice, and the second world not at all.
        for (World* each : {&world, &other})
            RunAsSimulation(*each, [&] { code(*each); });
        // With ticks = 5 and the counter at 100, both worlds execute ticks 100 to 104 and the
        // counter is left at 105, ready for the next call.
        for (int32_t i = 0; i < ticks; ++i)
        {
            for (World* each : {&world, &other})
            {
                // SetTick lets the tick number jump after a Skip; both worlds are given the same
                // number before the counter moves on.
                each->SetTick(tick);
                each->ExecuteTick();
            }
            ++tick;
        }
        // The comparison is made once, after the last tick. It is returned rather than asserted,
        // so the caller's ASSERT_TRUE stops the test at the step where the worlds parted.
        return HaveEqualChecksums(world, other);
    }

    // Time passes without a tick in between: the next tick is seconds later.
    void Skip(float seconds) { tick += static_cast<int32_t>(seconds * 100.0f); }

    // The shipped quest, scheduled next and started at once at level 0.
    testing::AssertionResult ForceStart(const char* name)
    {
        // Runs through Both, so one tick follows the start and a quest's first spawns can be
        // checked as soon as this returns.
        return Both([&](World& target) {
            EntityDefId id;
            id.SetName(name);
            target.Quests().InsertNextQuest(id);
            // The quest is found again by its definition's name. If no entry matches, nothing is
            // started and the worlds may still agree, which is why the tests that go on to play a
            // quest check what Active returns.
            for (EntityList::ConstIterator quest = target.Quests().Quests().Begin();
                 quest != target.Quests().Quests().End(); ++quest)
                if (std::string((*quest)->Def()->entityDefId.GetName()) == name)
                    target.Quests().ForceStartQuest(*quest, 0);
        });
    }

    // The cast is unchecked: Behavior has to be the class of the quest that is running. The result
    // is null once no quest is active, so code that may run after the end must test it.
    template <typename Behavior>
    static Behavior* Active(World& target)
    {
        Entity* quest = target.Quests().ActiveQuest();
        return quest != nullptr ? static_cast<Behavior*>(quest->IQuest()->Behavior()) : nullptr;
    }

    // The seat must hold a player who has a hero, since nothing on the way is checked for null.
    // The constructor sees to seats 3 and 4.
    static Entity* Hero(World& target, int32_t seat)
    {
        return target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    // Only the position is chosen; the unit's former facing is replaced by a default Matrix33.
    static void Teleport(Entity* unit, const Vector3& position)
    {
        unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), position));
    }

    // The death is credited twice, to the seat's hero as the killer and to the seat itself, with
    // empty damage information. It belongs inside the code given to Both, so that the unit dies in
    // both worlds.
    static void KillBy(World& target, Entity* unit, int32_t seat)
    {
        unit->IUnit()->death.MakeDead(DeathType::NoHitPoints, Hero(target, seat), seat, DamageInfo(), nullptr, nullptr);
    }

    // The unit appended last.
    static Entity* Newest(const EntityList& units)
    {
        // Stays null for an empty list; otherwise the walk runs to the end and keeps the last unit
        // it saw.
        Entity* newest = nullptr;
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            newest = *unit;
        return newest;
    }

    // The last finished quest's winner.
    int32_t Winner(World& target, const char* name) const
    {
        // Looks the quest up by name in the whole list, so it still answers when the quest is no
        // longer the active one.
        for (EntityList::ConstIterator quest = target.Quests().Quests().Begin();
             quest != target.Quests().Quests().End(); ++quest)
            if (std::string((*quest)->Def()->entityDefId.GetName()) == name)
                return (*quest)->IQuest()->winningTeamIndex;
        // No quest of that name is in the list. The value differs from -1, which a quest that
        // ended without a winner reports, so the two cases cannot be mistaken for each other.
        return -2;
    }

    // The next tick to execute, shared by both worlds. There are 100 ticks to a second, so the
    // first one stands at 1 s. Both and Skip move it forward.
    int32_t tick = 100;
};
} // namespace

// Plays the plague by killing one veric per step until the quest closes itself, then checks that
// the killer's side won and that the quest let go of its units and its watcher.
TEST_F(ShippedQuestsTest, TheVericPlagueRunsToAWinnerOnTheShippedMap)
{
    ASSERT_TRUE(ForceStart("Quest_VericPlague"));
    // Kept for the whole test because Active gives null after the end, while the last checks still
    // read the behavior's fields. It belongs to the first world and is used for reading; changes
    // go through Both.
    VericPlagueQuest* quest = Active<VericPlagueQuest>(world);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->spawnPositions.Count(), 2);
    // The first wave is already standing after the single tick that ForceStart runs.
    EXPECT_EQ(quest->aliveVerics.Count(), 3);
    EXPECT_STREQ(quest->aliveVerics.First()->Def()->entityDefId.GetName(), "Veric_Plague");
    // Seat 3's hero hunts every veric, and waits out the time to the next wave when none is left.
    for (int32_t step = 0; step < 200 && world.Quests().ActiveQuest() != nullptr; ++step)
    {
        // The first world alone decides which branch is taken. That is enough, since the Both
        // before it has just shown the two worlds to agree.
        if (quest->aliveVerics.Count() == 0)
        {
            // Moves the counter by 3000 ticks without simulating them; the empty Both then
            // executes one tick at the later time, in which the next wave can appear.
            Skip(30.0f);
            ASSERT_TRUE(Both([](World&) {}));
            continue;
        }
        // The victim is looked up again in each world, as the two worlds hold different entities.
        // One kill is followed by one tick, so the quest can react before the next step picks its
        // target.
        ASSERT_TRUE(
            Both([&](World& target) { KillBy(target, Active<VericPlagueQuest>(target)->aliveVerics.First(), 3); }));
    }
    // The loop also stops after 200 steps. This check tells the two endings apart, so a quest that
    // never finishes fails here instead of hanging the test.
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_VericPlague"), 0);
    EXPECT_EQ(quest->aliveVerics.Count(), 0);
    // The end has to drop the watcher too, not just the units.
    EXPECT_TRUE(quest->peltWatcher.IsEmpty());
}

// Checks the dragon's place, the hunters a hero receives at its own sanctuary, and that the
// dragon's death ends the quest for the killer's side and takes the hunters with it.
TEST_F(ShippedQuestsTest, TheDragonHuntersGatherAtTheSanctuaryAndTheDragonFallsToTeamOne)
{
    ASSERT_TRUE(ForceStart("Quest_KillDragon"));
    KillDragonQuest* quest = Active<KillDragonQuest>(world);
    ASSERT_NE(quest, nullptr);
    // Stops the test before the dragon is dereferenced on the next line.
    ASSERT_NE(quest->dragonUnit, nullptr);
    EXPECT_STREQ(quest->dragonUnit->Def()->entityDefId.GetName(), "Dragon_Lair");
    EXPECT_NEAR(quest->dragonSpawnPosition.x, 84.0f, 1e-3f);
    EXPECT_NEAR(quest->dragonSpawnPosition.z, 44.0f, 1e-3f);
    // The hero of team 1 goes home to its sanctuary and is given its two hunters.
    ASSERT_TRUE(Both(
        [](World& target) {
            // The hero is set two units beside the sanctuary of its own team rather than at the
            // sanctuary's very position. Five ticks follow, in which the quest can notice it and
            // create the hunters.
            const Entity* sanctuary = target.Teams().GetTeam(1)->ITeam()->GetSanctuary();
            Teleport(Hero(target, 4), sanctuary->IUnit()->basis.Basis().position + Vector3(2.0f, 0.0f, 0.0f));
        },
        5));
    // The seated computer players' heroes by their sanctuaries get theirs too.
    EXPECT_GE(quest->heroPets.Count(), 2);
    // This count is exact, unlike the one above, because it covers a single player's pets.
    EXPECT_EQ(world.Players().GetPlayer(4)->IPlayer()->pets.Count(), 2);
    // Taken before the dragon dies: the quest empties heroPets at its end, and the pet's death
    // could not be checked through the list any more.
    Entity* pet = quest->heroPets.First();
    ASSERT_TRUE(Both([](World& target) { KillBy(target, Active<KillDragonQuest>(target)->dragonUnit, 4); }, 3));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    // Seat 4 struck the blow, so the winner is team 1 here and not team 0 as in most of the other
    // tests.
    EXPECT_EQ(Winner(world, "Quest_KillDragon"), 1);
    EXPECT_EQ(quest->heroPets.Count(), 0);
    EXPECT_TRUE(pet->IUnit()->death.IsDead());
}

// One hero stands on the hill with nobody to contest it, first for ten ticks to take control and
// then for a long stretch of skipped time to collect the score.
TEST_F(ShippedQuestsTest, TheHillHeldAloneCrownsTeamZero)
{
    ASSERT_TRUE(ForceStart("Quest_KingOfTheHill"));
    KingOfTheHillQuest* quest = Active<KingOfTheHillQuest>(world);
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(quest->valkryn, nullptr);
    EXPECT_STREQ(quest->valkryn->Def()->entityDefId.GetName(), "Valkryn_Hill");
    EXPECT_NEAR(quest->hillPosition.x, 44.0f, 1e-3f);
    EXPECT_NEAR(quest->hillPosition.z, 84.0f, 1e-3f);
    EXPECT_EQ(quest->stoneEyes.Count(), 3);
    // Held separately so that the death check after the end does not depend on what the quest
    // leaves in its field.
    Entity* valkryn = quest->valkryn;
    // The hill's centre is at (44, 84), so the hero lands 1 unit off in x and 2 in z, about 2.24
    // units away and within the hill.
    ASSERT_TRUE(Both([&](World& target) { Teleport(Hero(target, 3), Vector3(45.0f, 0.0f, 86.0f)); }, 10));
    EXPECT_EQ(quest->controllingTeamIndex, 0);
    EXPECT_TRUE(quest->isHillUncontested);
    // The player states are indexed by seat, so entry 3 is the hero that was just moved.
    EXPECT_TRUE(quest->playerStates[3].isOnHill);
    // A minute and a half later the score reaches the goal.
    Skip(95.0f);
    // Just two ticks are executed after a gap of 9500, and they must bring the score to its goal.
    // The score thus has to follow the time that has passed, not the number of ticks simulated.
    ASSERT_TRUE(Both([](World&) {}, 2));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_KingOfTheHill"), 0);
    EXPECT_TRUE(valkryn->IUnit()->death.IsDead());
    EXPECT_EQ(quest->stoneEyes.Count(), 0);
}

// Covers the quest from its set-up, through the defense buff and the reward for a wood imp, to its
// end when a single outer tower falls.
TEST_F(ShippedQuestsTest, TheLaneTowersFallToTeamZeroAndWoodImpsYieldSiegeKits)
{
    ASSERT_TRUE(ForceStart("Quest_KillLaneTowers"));
    KillAdjacentLaneTowersQuest* quest = Active<KillAdjacentLaneTowersQuest>(world);
    ASSERT_NE(quest, nullptr);
    // Ordered by lane index: 0 is top, 1 is mid and 2 is bottom. The label check below relies on
    // it.
    const char* lanes[] = {"Top", "Mid", "Bottom"};
    for (int32_t team = 0; team < 2; ++team)
    {
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            // Names the team and lane in a failure message, since the same checks run for six
            // pairs.
            SCOPED_TRACE(testing::Message() << "team " << team << " lane " << lane);
            const KillLaneTowersLaneState& state = quest->teamStates[team].laneStates[lane];
            ASSERT_EQ(state.ownedTowers.Count(), 2);
            ASSERT_NE(state.lossConditionTower, nullptr);
            // Team 1 on lane 1 gives "MidTower-1-Outer", so the tower that decides a lane has to
            // be that lane's outer one.
            const std::string outer = std::string(lanes[lane]) + "Tower-" + std::to_string(team) + "-Outer";
            EXPECT_EQ(state.lossConditionTower->IUnit()->MetaData()->scriptLabel.GetBuffer(), outer);
        }
        EXPECT_NE(quest->teamStates[team].lowestLossConditionTower, nullptr);
    }
    EXPECT_EQ(quest->woodImpCreepCampSpawners.Count(), 2);
    // Team 1's outer mid tower. The pointer is kept because the buff is looked for on the same
    // tower both during the quest and after its end.
    Entity* midOuter = quest->teamStates[1].laneStates[1].lossConditionTower;
    // The towers' abilities are cast at once.
    ASSERT_TRUE(Both([](World&) {}, 2));
    // Buffs are searched by the definition's proxy and not by name, so the id has to be resolved
    // first.
    EntityDefId defense;
    defense.SetName("Buff_LaneTowers_Defense");
    EXPECT_NE(midOuter->IUnit()->buffs.FindActiveBuff(defense.GetProxyEntity()), nullptr);
    // A wood imp slain by seat 3's hero gives it a siege kit.
    ASSERT_TRUE(Both([](World& target) {
        EntityDefId imp;
        imp.SetName("Creep_WoodImp");
        // The imp is created and killed within the same piece of code, before any tick. Its place
        // on the map does not come from a camp, so the reward hangs on the kill alone.
        CreateUnitParams params(imp.GetProxyUnit(), Vector3(106.0f, 0.0f, 44.0f), Matrix33());
        KillBy(target, target.Entities().CreateUnit(params), 3);
    }));
    // One kit for one imp; the check at the end expects this count to be back at 0.
    EXPECT_EQ(quest->PerPlayerValue(3), 1);
    ASSERT_TRUE(Both([](World& target) {
        // Losing one deciding tower is enough to lose: team 1 still has its top and bottom lanes,
        // and the quest ends for team 0 all the same.
        KillBy(target, Active<KillAdjacentLaneTowersQuest>(target)->teamStates[1].laneStates[1].lossConditionTower, 3);
    }));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_KillLaneTowers"), 0);
    // The quest's end must take back what its abilities gave, even on the tower whose fall ended
    // it.
    EXPECT_EQ(midOuter->IUnit()->buffs.FindActiveBuff(defense.GetProxyEntity()), nullptr);
    EXPECT_EQ(quest->woodImpCreepCampSpawners.Count(), 0);
    EXPECT_TRUE(quest->advancedSiegeKitWatcher.IsEmpty());
    EXPECT_EQ(quest->PerPlayerValue(3), 0);
}

// Uses the deploy ability directly, without a kit item, and follows the golem from its creation to
// its death at the quest's end.
TEST_F(ShippedQuestsTest, TheSiegeKitsAbilitySetsUpAGolemThatTheQuestTracksUntilItsEnd)
{
    ASSERT_TRUE(ForceStart("Quest_KillLaneTowers"));
    // The kit's ability in the hands of seat 3's hero, as the kit it belongs to hands it over.
    ASSERT_TRUE(Both(
        [](World& target) {
            // A failed ASSERT in here leaves this lambda but not the test. Both would carry on and
            // might still succeed, so the count of siege units further down is what stops the test
            // if no golem appeared.
            EntityDefId deploy;
            deploy.SetName("Ability_SiegeKit_Deploy");
            ASSERT_NE(deploy.GetProxyEntity(), nullptr);
            Entity* ability = target.Entities().CreateAbility(deploy.GetProxyEntity()->Def(), nullptr, Hero(target, 3));
            ASSERT_NE(ability, nullptr);
            // Asked first so that a refused ability shows up as such and not as a golem that is
            // missing later.
            ASSERT_TRUE(ability->IAbility()->CanUseAbility());
            ability->IAbility()->StartUse(nullptr, Vector3());
        },
        100));
    // The ability was given 100 executed ticks, one second of play. Skip would not do here,
    // because it moves the time without running the steps in between.
    KillAdjacentLaneTowersQuest* quest = Active<KillAdjacentLaneTowersQuest>(world);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->advancedSiegeUnits.Count(), 1);
    // Begin may be dereferenced because the count was just asserted to be 1.
    Entity* golem = *quest->advancedSiegeUnits.Begin();
    EXPECT_STREQ(golem->Def()->entityDefId.GetName(), "Siege_Golem");
    // The golem takes both team and player from the hero who used the ability.
    EXPECT_EQ(golem->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_EQ(golem->IUnit()->ownership.PlayerIndex(), 3);
    ASSERT_TRUE(Both([](World& target) {
        // Here the top lane's tower decides, where the test before this one used the middle lane;
        // either must end the quest.
        KillBy(target, Active<KillAdjacentLaneTowersQuest>(target)->teamStates[1].laneStates[0].lossConditionTower, 3);
    }));
    EXPECT_EQ(Winner(world, "Quest_KillLaneTowers"), 0);
    EXPECT_TRUE(golem->IUnit()->death.IsDead());
    EXPECT_EQ(quest->advancedSiegeUnits.Count(), 0);
}

// Nobody touches the dragon; the time limit alone must close the quest and remove it.
TEST_F(ShippedQuestsTest, AQuestWithoutAWinnerEndsAtItsTimeLimit)
{
    ASSERT_TRUE(ForceStart("Quest_KillDragon"));
    KillDragonQuest* quest = Active<KillDragonQuest>(world);
    ASSERT_NE(quest, nullptr);
    Entity* dragon = quest->dragonUnit;
    // Jumps 36100 ticks ahead. The single tick that follows must find the limit passed, so the
    // shipped limit cannot be longer than about six minutes.
    Skip(361.0f);
    ASSERT_TRUE(Both([](World&) {}));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    // -1 is a quest that was found and has no winner; a wrong name would have given -2.
    EXPECT_EQ(Winner(world, "Quest_KillDragon"), -1);
    EXPECT_TRUE(dragon->IUnit()->death.IsDead());
}

// Checks the link between quest and mission in both directions, then the order in which the script
// offers the quests.
TEST_F(ShippedQuestsTest, TheShippedDefinitionsValidateAndNameTheirMissions)
{
    // One row of the table: the quest's name, the mission it must name, and the type its
    // definition must carry.
    struct Shipped
    {
        const char* quest;
        const char* mission;
        QuestType type;
    };
    for (const Shipped& shipped :
         {Shipped{"Quest_Necromancer", "Mission-Necromancer", QuestType::Necromancer},
          Shipped{"Quest_VIPEscort", "Mission-VIPEscort", QuestType::VIPEscort},
          Shipped{"Quest_HeavenEscort", "Mission-HeavenEscort", QuestType::HeavenEscort},
          Shipped{"Quest_VericPlague", "Mission-VericPlague", QuestType::VericPlague},
          Shipped{"Quest_KillDragon", "Mission-KillDragon", QuestType::KillDragon},
          Shipped{"Quest_KingOfTheHill", "Mission-KingOfTheHill", QuestType::KingOfTheHillDragon},
          Shipped{"Quest_KillLaneTowers", "Mission-KillLaneTowers", QuestType::KillLaneTowers},
          Shipped{"Quest_CaptureFaeWell", "Mission-CaptureFaeWell", QuestType::CaptureFaeWell},
          Shipped{"Quest_RaiseGryphon", "Mission-RaiseGryphon", QuestType::RaiseGryphon},
          Shipped{"Quest_HauntedMinions", "Mission-HauntedMinions", QuestType::HauntedMinions}})
    {
        // All rows share the checks below, so the quest's name is put into each failure message.
        SCOPED_TRACE(shipped.quest);
        EntityDefId id;
        id.SetName(shipped.quest);
        // A name that does not resolve ends the test here, before the proxy is dereferenced.
        ASSERT_NE(id.GetProxyEntity(), nullptr);
        EntityDef* def = id.GetProxyEntity()->Def();
        // Created anew for each row, so the errors and asserts it holds come from this
        // definition's Validate.
        OutputCapture capture;
        def->Validate(nullptr);
        EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // The cast relies on the name belonging to a quest definition; it is not checked.
        const IQuestDef& quest = static_cast<QuestEntityDef*>(def)->iQuestDef;
        EXPECT_EQ(quest.questType, shipped.type);
        EXPECT_STREQ(quest.missionDefId.GetName(), shipped.mission);
        EXPECT_TRUE(quest.HasTimeLimit()) << "a quest nobody wins still ends";
        ASSERT_NE(quest.missionDefId.GetProxyEntity(), nullptr);
        // Follows the mission back to its quest. For Quest_KillDragon the path is
        // Mission-KillDragon and then Quest_KillDragon again; a mission copied from another quest
        // would fail on the way back.
        const IMissionDef& mission =
            static_cast<MissionEntityDef*>(quest.missionDefId.GetProxyEntity()->Def())->iMissionDef;
        ASSERT_NE(mission.QuestDef(), nullptr);
        EXPECT_STREQ(mission.QuestDef()->questDefId.GetName(), shipped.quest);
    }
    const EntityDefIdList* available = world.GetScript()->GetAvailableQuests();
    ASSERT_NE(available, nullptr);
    // Has to hold before the fixed indices below are used. Entries 4 to 10 are pinned by name, so
    // a quest inserted ahead of them shifts them and fails this test.
    ASSERT_EQ(available->ids.Count(), 11);
    EXPECT_STREQ(available->ids[4].GetName(), "Quest_VericPlague");
    EXPECT_STREQ(available->ids[5].GetName(), "Quest_KillDragon");
    EXPECT_STREQ(available->ids[6].GetName(), "Quest_KingOfTheHill");
    EXPECT_STREQ(available->ids[7].GetName(), "Quest_KillLaneTowers");
    EXPECT_STREQ(available->ids[8].GetName(), "Quest_CaptureFaeWell");
    EXPECT_STREQ(available->ids[9].GetName(), "Quest_RaiseGryphon");
    EXPECT_STREQ(available->ids[10].GetName(), "Quest_HauntedMinions");
}

// Resolves each name the lane tower quest depends on. EXPECT is used so that one run lists all the
// names that fail, not just the first.
TEST_F(ShippedQuestsTest, TheLaneTowersQuestsEntitiesAllLoad)
{
    for (const char* name :
         {"Creep_WoodImp", "CreepCamp_WoodImp", "CreepCampSpawner_WoodImp", "Siege_Golem", "Pickup_SiegeKit",
          "Item_SiegeKit", "Item_WarBanner", "Ability_LaneTowers_Defense", "Ability_LaneTowers_HealthWatch",
          "Ability_LaneTowers_WeakestReward", "Buff_LaneTowers_Defense", "Buff_LaneTowers_HealthWatch",
          "Buff_LaneTowers_WeakestReward", "Ability_SiegeKit_Deploy"})
    {
        EntityDefId id;
        id.SetName(name);
        EXPECT_NE(id.GetProxyEntity(), nullptr) << name;
    }
}

// The same check for two quests together, here with their missions among the names.
TEST_F(ShippedQuestsTest, TheFaeWellAndHauntedMinionsQuestsEntitiesAllLoad)
{
    for (const char* name : {"CapturePoint_FaeWell", "Ability_FaeWell_Blessing", "Ability_FaeWell_Spend",
                             "Buff_FaeWell_Spent", "Item_FaeWellChalice", "Mission-CaptureFaeWell",
                             "Ghost_HauntedMinion", "Item_HauntedLantern", "Mission-HauntedMinions"})
    {
        EntityDefId id;
        id.SetName(name);
        EXPECT_NE(id.GetProxyEntity(), nullptr) << name;
    }
}

// Covers the critters, the food in both its forms, the gryphon's stages and the quest's abilities
// and buffs.
TEST_F(ShippedQuestsTest, TheRaiseGryphonQuestsEntitiesAllLoad)
{
    for (const char* name :
         {"Critter_GryphonHare", "Critter_GryphonGoat", "Pickup_GryphonFood", "Gryphon_Young", "Gryphon_Grown",
          "Gryphon_Reward", "Item_GryphonFood", "Ability_RaiseGryphon_Resize", "Ability_RaiseGryphon_CritterVision",
          "Buff_RaiseGryphon_Resize", "Buff_RaiseGryphon_CritterVision"})
    {
        EntityDefId id;
        id.SetName(name);
        EXPECT_NE(id.GetProxyEntity(), nullptr) << name;
    }
}

// A captured well cannot be taken while it is spent; the spell wears off after 45 s and the well is
// neutral again. Six captures win.
TEST_F(ShippedQuestsTest, TheFaeWellsAreSpentAndRefillUntilTeamZeroMakesSixCaptures)
{
    // The counts to follow for team 0 are 1 after the first capture, 4 after the second round and
    // 6 at the end; team 1 takes one well in between.
    ASSERT_TRUE(ForceStart("Quest_CaptureFaeWell"));
    CaptureFaeWellQuest* quest = Active<CaptureFaeWellQuest>(world);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->capturePoints.Count(), 4);
    // Pairs of x and z in the order of the quest's list, so the test pins the order of the wells
    // as well as their places. The later captures pick wells by this index.
    const float places[][2] = {{34.0f, 62.0f}, {62.0f, 34.0f}, {94.0f, 66.0f}, {66.0f, 94.0f}};
    // Advances together with the list's iterator; the count of 4 asserted above keeps it inside
    // the table.
    int32_t i = 0;
    for (EntityList::ConstIterator well = quest->capturePoints.Begin(); well != quest->capturePoints.End(); ++well, ++i)
    {
        EXPECT_STREQ((*well)->Def()->entityDefId.GetName(), "CapturePoint_FaeWell");
        EXPECT_NEAR((*well)->IUnit()->basis.Basis().position.x, places[i][0], 1e-3f);
        EXPECT_NEAR((*well)->IUnit()->basis.Basis().position.z, places[i][1], 1e-3f);
    }
    // Kept because the quest empties its list at the end, when this well's death is still to be
    // checked.
    Entity* first = quest->capturePoints.First();
    // Stands in for a hero capturing a well: it changes the owner and then reports the capture to
    // the quests. The index must be below the number of wells, as the walk does not look for the
    // end.
    auto capture = [](World& target, int32_t index, int32_t seat) {
        CaptureFaeWellQuest* own = Active<CaptureFaeWellQuest>(target);
        EntityList::ConstIterator well = own->capturePoints.Begin();
        for (int32_t k = 0; k < index; ++k)
            ++well;
        Entity* hero = Hero(target, seat);
        // Read before the owner is overwritten, since the report needs the team that held the well
        // until now.
        const int32_t previous = (*well)->IUnit()->ownership.TeamIndex();
        (*well)->IUnit()->ownership.SetTeamIndex(hero->IUnit()->ownership.TeamIndex());
        target.Quests().OnUnitCaptured(previous, **well, *hero);
    };
    ASSERT_TRUE(Both([&](World& target) { capture(target, 0, 3); }, 5));
    EXPECT_EQ(quest->captureCountPerTeam[0], 1);
    EXPECT_EQ(first->IUnit()->ownership.TeamIndex(), 0);
    // While it is spent, the well belongs to team 0 and carries the trait that bars another
    // capture.
    EXPECT_TRUE(first->IUnit()->traits.HasTrait(UnitTrait::CannotBeCaptured));
    // 46 s is just past the 45 s the spell lasts; two executed ticks then let it run out and the
    // well turn neutral.
    Skip(46.0f);
    ASSERT_TRUE(Both([](World&) {}, 2));
    EXPECT_EQ(first->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_FALSE(first->IUnit()->traits.HasTrait(UnitTrait::CannotBeCaptured));
    EXPECT_EQ(quest->captureCountPerTeam[0], 1) << "a refilled well keeps its capture counted";
    // Team 1 takes one well, team 0 four more.
    ASSERT_TRUE(Both([&](World& target) { capture(target, 1, 4); }));
    // Well 0 has refilled and may be taken again, while well 1 is left out because team 1 has just
    // taken it. These three captures bring team 0 from 1 to 4.
    for (int32_t index : {0, 2, 3})
        ASSERT_TRUE(Both([&](World& target) { capture(target, index, 3); }));
    EXPECT_EQ(quest->captureCountPerTeam[0], 4);
    EXPECT_EQ(quest->captureCountPerTeam[1], 1);
    // Four captures are not enough, so the quest has to be running still.
    EXPECT_NE(world.Quests().ActiveQuest(), nullptr);
    // All four wells are spent by now, so they need another wait before the last two captures.
    Skip(46.0f);
    ASSERT_TRUE(Both([](World&) {}, 2));
    // Well 1 was team 1's and is neutral again. This is team 0's fifth capture, and well 2 in the
    // next step is the sixth.
    ASSERT_TRUE(Both([&](World& target) { capture(target, 1, 3); }));
    ASSERT_TRUE(Both([&](World& target) { capture(target, 2, 3); }, 3));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_CaptureFaeWell"), 0);
    EXPECT_EQ(quest->capturePoints.Count(), 0);
    EXPECT_TRUE(first->IUnit()->death.IsDead());
}

// Repeats hunting and feeding until the gryphon is raised, then looks for the reward unit that the
// quest sends out for the winner.
TEST_F(ShippedQuestsTest, TeamZeroRaisesItsGryphonAndTheRewardMarchesWithAWave)
{
    ASSERT_TRUE(ForceStart("Quest_RaiseGryphon"));
    RaiseGryphonQuest* quest = Active<RaiseGryphonQuest>(world);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->critterSpawnState.Count(), 2);
    // Each critter group has one more place than it has living critters: 4 places for 3 critters,
    // and 2 for 1.
    EXPECT_EQ(quest->critterSpawnState[0].spawnPosition.Count(), 4);
    EXPECT_EQ(quest->critterSpawnState[1].spawnPosition.Count(), 2);
    EXPECT_EQ(quest->critterSpawnState[0].aliveCritters.Count(), 3);
    EXPECT_EQ(quest->critterSpawnState[1].aliveCritters.Count(), 1);
    ASSERT_NE(quest->teamState[0].dropOffGryphon, nullptr);
    ASSERT_NE(quest->teamState[1].dropOffGryphon, nullptr);
    EXPECT_NEAR(quest->teamState[0].dropOffGryphon->IUnit()->basis.Basis().position.x, 40.0f, 1e-3f);
    EXPECT_NEAR(quest->teamState[1].dropOffGryphon->IUnit()->basis.Basis().position.x, 88.0f, 1e-3f);
    // Seat 3's hero hunts the critters and brings each kill's food to its side's gryphon, waiting
    // for the next critters when none is left.
    for (int32_t step = 0; step < 200 && world.Quests().ActiveQuest() != nullptr; ++step)
    {
        // The first critter of the first group that has one. The loop relies on First giving null
        // for an empty group.
        Entity* critter = nullptr;
        for (int32_t i = 0; i < quest->critterSpawnState.Count() && critter == nullptr; ++i)
            critter = quest->critterSpawnState[i].aliveCritters.First();
        if (critter == nullptr)
        {
            // Lets 1500 ticks pass so that the critters can return, then executes the one tick in
            // which they may appear.
            Skip(15.0f);
            ASSERT_TRUE(Both([](World&) {}));
            continue;
        }
        ASSERT_TRUE(Both([](World& target) {
            // The search is repeated inside each world, because the critter found above belongs to
            // the first world only.
            RaiseGryphonQuest* running = Active<RaiseGryphonQuest>(target);
            for (int32_t i = 0; i < running->critterSpawnState.Count(); ++i)
                if (running->critterSpawnState[i].aliveCritters.Count() > 0)
                {
                    KillBy(target, running->critterSpawnState[i].aliveCritters.First(), 3);
                    // Stops after one kill, which keeps each step to one critter and avoids
                    // reading the lists further once a death may have changed them.
                    return;
                }
        }));
        // The kill must have put food in the hero's hands before there is anything to deliver.
        ASSERT_GT(quest->PerPlayerValue(3), 0);
        ASSERT_TRUE(Both([](World& target) {
            Entity* gryphon = Active<RaiseGryphonQuest>(target)->teamState[0].dropOffGryphon;
            // Feeding is reported as a capture of the gryphon. The previous team is 0 already,
            // since the hero feeds the gryphon of its own side.
            target.Quests().OnUnitCaptured(0, *gryphon, *Hero(target, 3));
        }));
    }
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_RaiseGryphon"), 0);
    EXPECT_EQ(quest->critterSpawnState.Count(), 0);
    EXPECT_EQ(quest->teamState[0].dropOffGryphon, nullptr);
    EXPECT_TRUE(quest->foodWatcher.IsEmpty());
    Entity* reward = nullptr;
    // The quest's own gryphons are gone, so the reward has to be looked for among all units of the
    // world.
    const EntityList& units = world.Entities().EntitiesOfType(EntityType::Unit);
    for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
        if (std::string((*unit)->Def()->entityDefId.GetName()) == "Gryphon_Reward")
            reward = *unit;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->IUnit()->ownership.TeamIndex(), 0);
    // Belonging to a wave is what makes the reward march along a lane with the minions.
    EXPECT_NE(reward->IUnit()->waveMember.Wave(), nullptr);
    // The tolerance is a whole unit here, not a thousandth as above, which leaves room for
    // movement since the reward appeared.
    EXPECT_NEAR(reward->IUnit()->basis.Basis().position.x, 30.0f, 1.0f);
    EXPECT_NEAR(reward->IUnit()->basis.Basis().position.z, 16.0f, 1.0f);
}

// Minions fall on every lane until each lane has its ghost, and seat 3's hero slays the ghosts; a
// lane waits out its interval before it may haunt again. Ten kills win.
TEST_F(ShippedQuestsTest, TheHauntedLanesGiveTeamZeroItsTenGhosts)
{
    // Each round gives every lane one ghost and then slays them lane by lane, so three rounds make
    // nine kills and the fourth brings the tenth.
    ASSERT_TRUE(ForceStart("Quest_HauntedMinions"));
    HauntedMinionsQuest* quest = Active<HauntedMinionsQuest>(world);
    ASSERT_NE(quest, nullptr);
    // The third point on team 0's path for the lane. World points are flat, so their y becomes the
    // z of the position and the height is 0.
    auto laneMark = [](World& target, int32_t lane) {
        const WorldPointGroup* path = AiHelper::GetLanePointGroup(*target.Teams().GetTeam(0)->ITeam(), lane);
        const WorldPoint* point = target.GetWorldPoints().FindPoint(path->GetPointName(2));
        return Vector3(point->position.x, 0.0f, point->position.y);
    };
    // A lane's first ghost may come an interval after the match's start.
    Skip(21.0f);
    // Collected just to be counted. Slain ghosts may be released, so these pointers must not be
    // dereferenced later.
    std::vector<Entity*> ghosts;
    for (int32_t window = 0; window < 8 && world.Quests().ActiveQuest() != nullptr; ++window)
    {
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            // A changed lastSpawnTime is the sign that the lane was haunted. One minion dies per
            // try, and after 40 without a ghost the check below fails.
            const float last = quest->laneStates[lane].lastSpawnTime;
            for (int32_t tries = 0; tries < 40 && quest->laneStates[lane].lastSpawnTime == last; ++tries)
                ASSERT_TRUE(Both([&](World& target) {
                    EntityDefId minion;
                    minion.SetName("Minion_Fenguard");
                    CreateUnitParams params(minion.GetProxyUnit(), laneMark(target, lane), Matrix33());
                    // The minion is on team 1, the enemy of the hero's side, and dies without a
                    // killer, so its death credits nobody.
                    params.teamIndex = 1;
                    target.Entities().CreateUnit(params)->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
                }));
            ASSERT_NE(quest->laneStates[lane].lastSpawnTime, last) << lane;
            ghosts.push_back(Newest(quest->laneStates[lane].spawnedObjectiveUnits));
        }
        // The quest is tested before each lane because the tenth kill can end it in the middle of
        // a round.
        for (int32_t lane = 0; lane < 3 && world.Quests().ActiveQuest() != nullptr; ++lane)
            ASSERT_TRUE(Both([&](World& target) {
                HauntedMinionsQuest* own = Active<HauntedMinionsQuest>(target);
                // Skips the kill in a world where the quest is already over.
                if (own != nullptr)
                    KillBy(target, Newest(own->laneStates[lane].spawnedObjectiveUnits), 3);
            }));
        // Waits out the lanes' interval again, or the next round would find them unable to haunt.
        Skip(21.0f);
    }
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Winner(world, "Quest_HauntedMinions"), 0);
    // Four rounds of three ghosts. Ten were slain for the win; the two left over are cleared away
    // by the quest's end.
    EXPECT_EQ(ghosts.size(), 12u);
    for (int32_t lane = 0; lane < 3; ++lane)
        EXPECT_EQ(quest->laneStates[lane].spawnedObjectiveUnits.Count(), 0);
    // The slain ghosts are long released; the quest's end laid the last ones to rest.
    const EntityList& units = world.Entities().EntitiesOfType(EntityType::Unit);
    for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
    {
        // Released ghosts are no longer listed. Any that still is must be dead; finding none is
        // fine as well.
        if (std::string((*unit)->Def()->entityDefId.GetName()) == "Ghost_HauntedMinion")
        {
            EXPECT_TRUE((*unit)->IUnit()->death.IsDead());
        }
    }
}

namespace
{
// Every quoted text after the key in the shipped data file.
std::vector<std::string> QuotedAfter(const std::string& relativePath, const std::string& key)
{
    // The path is relative to the data directory. A file without the key gives an empty result,
    // not an error, so callers have to check that something was found.
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + relativePath);
    std::vector<std::string> found;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    {
        // The key must end with the opening quote, so the text runs from there to the next quote:
        // with the key manifestItem " the entry manifestItem "Quest" gives Quest.
        const size_t begin = at + key.size();
        found.push_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return found;
}
} // namespace

// Each brush and flip-book a shipped quest names, wherever in its definition, is one the shipped
// brush sets and flip-book list hold; else the quest window or the minimap would draw a hole.
TEST_F(ShippedQuestsTest, EveryBrushTheShippedQuestsNameIsShipped)
{
    // Collected in two steps: the manifest names the brush sets, and each set's own file lists its
    // ids. The tab in the second key keeps it from matching longer words that end in id.
    std::set<std::string> brushes;
    for (const std::string& set : QuotedAfter("Brush/_BrushManifest.brushManifest", "manifestItem \""))
        for (const std::string& id : QuotedAfter("Brush/" + set + ".brush", "\tid \""))
            brushes.insert(id);
    // Flip-books need one step only, as the manifest's items are compared with the names directly.
    const std::vector<std::string> listed =
        QuotedAfter("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest", "manifestItem \"");
    const std::set<std::string> animations(listed.begin(), listed.end());
    // Guards the reading itself: a changed file layout would otherwise blame every brush name for
    // being absent.
    ASSERT_FALSE(brushes.empty());

    const EntityDefIdList* available = world.GetScript()->GetAvailableQuests();
    ASSERT_NE(available, nullptr);
    ASSERT_GT(available->ids.Count(), 0);
    // Counts the names that were compared, so that the test cannot pass by finding nothing to
    // check.
    int32_t named = 0;
    for (int32_t i = 0; i < available->ids.Count(); ++i)
    {
        const char* quest = available->ids[i].GetName();
        ASSERT_NE(available->ids[i].GetProxyEntity(), nullptr) << quest;
        // Writing the definition into a recording archive reaches its brushes wherever they are
        // nested, without the test having to know the fields.
        RecordingArchive archive;
        archive.SetMeta(true);
        static_cast<QuestEntityDef*>(available->ids[i].GetProxyEntity()->Def())->iQuestDef.Write(archive);
        for (const std::string& line : archive.RawLines())
        {
            // Lines read as a type, a comma and a value. Without a comma, npos + 1 wraps to 0 and
            // both parts hold the whole line, so nothing is cut out of range.
            const size_t comma = line.find(',');
            const std::string kind = line.substr(0, comma);
            const std::string name = line.substr(comma + 1);
            if (kind == "BrushId")
            {
                EXPECT_EQ(brushes.count(name), 1u) << quest << " names the brush " << name;
                ++named;
            }
            else if (kind == "BrushAnimationId")
            {
                EXPECT_EQ(animations.count(name), 1u) << quest << " names the flip-book " << name;
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0) << "the definitions' brushes were not listed";
}
