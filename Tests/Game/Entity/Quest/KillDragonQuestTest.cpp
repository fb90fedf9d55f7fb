/*
 * Runs a kill dragon quest in small test worlds and checks its pets, instructions, winner and
 * cleanup, plus the text form of its definition. The fixture builds the same scene in two worlds;
 * a test then starts the quest, moves heroes or kills units, and lets time pass with a world tick
 * or a direct quest update. Starting comes first, because the helpers that reach the quest take
 * the first one in the world's list. Two derived fixtures change a single input each, the pet
 * limit or the spawn point. Deaths take effect only with a later tick, so checks on a kill follow
 * one.
 */
#include "Game/Entity/Quest/KillDragonQuest.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillDragonQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Half a unit from the sanctuary at (3, 3), so inside the pet range of 2. kFarAway is 11 off on
// both axes, about 15.6 units away, and well outside it.
const Vector3 kBySanctuary(3.5f, 0.0f, 3.0f);
const Vector3 kFarAway(14.0f, 0.0f, 14.0f);

// The dragon Shrine_Highmoor at "Lair"; heroes within 2 of their sanctuary get Pet_Marrowind_Thrall
// pets up to maxPets.
KillDragonQuestDef DragonDef(int32_t maxPets)
{
    KillDragonQuestDef def;
    def.collectPetsInstruction.SetId("Dragon_CollectPets");
    def.killDragonInstruction.SetId("Dragon_Kill");
    def.dragonDefId.SetName("Shrine_Highmoor");
    // Has to match the name of the point the fixture writes into the world, or no dragon is
    // spawned.
    def.dragonSpawnPointName = "Lair";
    def.heroPetDefId.SetName("Pet_Marrowind_Thrall");
    def.maxHeroPetCount = maxPets;
    def.petAssignmentRange = 2.0f;
    def.rewardItem.SetName("Item_RelicShard");
    return def;
}

// One kill dragon quest "Quest_Dragon" on "Fen"; each world has heroes at seat 2 on team 0 and
// seat 7 on team 1, both far from team 0's sanctuary at (3, 3); team 1 has none. The quest starts
// at 10 s.
class KillDragonQuestTest : public QuestWorlds
{
protected:
    // maxPets ends up in the quest definition. Without withPoint the world has an empty point
    // list, so the name "Lair" finds nothing.
    explicit KillDragonQuestTest(int32_t maxPets = 2, bool withPoint = true)
        : QuestWorlds(1, DragonText(maxPets), {"Quest_Dragon"},
                      withPoint ? WorldPointsText({NamedPoint("Lair", 12.0f, 6.0f)}) : WorldPointsText({}))
    {
        // Both worlds get the same units in the same order, so that tests can tick them as a pair.
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 2, 0);
            AddHeroPlayer(*each, 7, 1);
            CreateUnit(*each, "Sanctuary_Highmoor", 0, Vector3(3.0f, 0.0f, 3.0f));
            Place(*each, 2, kFarAway);
            Place(*each, 7, kFarAway);
        }
    }

    static std::string DragonText(int32_t maxPets)
    {
        KillDragonQuestDef def = DragonDef(maxPets);
        return QuestEntityText("Quest_Dragon", "KillDragon", 0, -1, 0.0f) + NestedRecordText("killDragonQuestDef", def);
    }

    KillDragonQuest& StartQuest(World& target)
    {
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({"Quest_Dragon"}));
        // At 0.01 s a tick, tick 1001 is 10.01 s, just past the quest's start time of 10 s.
        RunTickAt(target, 1001);
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
        return Behavior(target);
    }

    static KillDragonQuest& Behavior(World& target)
    {
        // The cast is unchecked. It holds because the only quest in these worlds is of the
        // KillDragon type, and it needs that quest to exist already, through StartQuest or a
        // copied world state.
        return *static_cast<KillDragonQuest*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    static IQuest& QuestOf(World& target) { return *target.Quests().Quests().First()->IQuest(); }

    static Entity* Player(World& target, int32_t seat) { return target.Players().GetPlayer(seat); }
    static Entity* Hero(World& target, int32_t seat) { return Player(target, seat)->IPlayer()->avatar.Hero(); }

    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, const Vector3& position,
                              int32_t playerIndex = -1)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        params.playerIndex = playerIndex;
        // The scope object lives until the function returns, so the creation below runs inside it.
        // The other helpers that change a world directly do the same.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }

    static void Place(World& target, int32_t seat, const Vector3& position)
    {
        World::RandModifiableScope simulating(target);
        Hero(target, seat)->IUnit()->basis.TeleportTo(Basis(Matrix33(), position));
    }

    static bool UpdateQuest(World& target)
    {
        World::RandModifiableScope simulating(target);
        // Updates the quest alone, without a world tick, so pending deaths are not processed here.
        // The tests expect false while the quest has no winner.
        return Behavior(target).Update(0.01f);
    }

    // The death is processed with the world's next tick.
    static void Kill(World& target, Entity& unit, Entity* killer, int32_t killerPlayerIndex)
    {
        World::RandModifiableScope simulating(target);
        // The killing unit and the killing player are passed separately, so a test can credit a
        // player without naming a unit, or name a unit that has no player (-1).
        unit.IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, killerPlayerIndex, DamageInfo(), nullptr, nullptr);
    }

    // Reduces the primary instructions to their status names, in order: collecting pets first,
    // then killing the dragon.
    static Strings Lines(const QuestInstructionStates& states)
    {
        Strings lines;
        for (const QuestInstructionState& line : states.primary)
            lines.push_back(ToString(line.statusType));
        return lines;
    }
};

class KillDragonWithoutPetsTest : public KillDragonQuestTest
{
protected:
    KillDragonWithoutPetsTest()
        : KillDragonQuestTest(0)
    {
    }
};

class KillDragonWithoutPointTest : public KillDragonQuestTest
{
protected:
    KillDragonWithoutPointTest()
        : KillDragonQuestTest(2, false)
    {
    }
};
} // namespace

TEST(KillDragonQuestDefTest, RoundTripsInEveryFormInsideTheQuestDefinition)
{
    IQuestDef def;
    def.questType = QuestType::KillDragon;
    def.killDragonQuestDef = DragonDef(3);
    // DragonDef does not set this flag, so it is set here to take part in the round trip as true.
    def.killDragonQuestDef.showObjectiveSummaryHealthAsPercentage = true;
    // Two definitions count as equal when their text forms match. The comparer receives const
    // references and writes from local copies.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // The nested record's first field must follow its header directly, on a new line and one tab
    // deep.
    EXPECT_NE(text.find("killDragonQuestDef\r\n\tcollectPetsInstruction \"Dragon_CollectPets\""), std::string::npos);
    EXPECT_NE(text.find("\tmaxHeroPetCount 3\r\n"), std::string::npos);
}

TEST_F(KillDragonQuestTest, PetsComeNearTheSanctuaryTheDragonDecidesAndTheCleanupTakesThemAll)
{
    KillDragonQuest& quest = StartQuest(world);
    // The second world needs a running quest too, since the two are ticked together from here on.
    StartQuest(other);
    ASSERT_NE(quest.dragonUnit, nullptr);
    EXPECT_STREQ(quest.dragonUnit->Def()->entityDefId.GetName(), "Shrine_Highmoor");
    EXPECT_EQ(quest.dragonUnit->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_EQ(quest.ObjectiveUnit(), quest.dragonUnit);
    EXPECT_EQ(quest.GetDragonUnit(), quest.dragonUnit);
    EXPECT_FLOAT_EQ(quest.dragonSpawnPosition.x, 12.0f);
    // The point gives only two coordinates, 12 and 6, so the expected height is read from the
    // terrain there.
    EXPECT_FLOAT_EQ(quest.dragonSpawnPosition.y,
                    world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(12.0f, 6.0f).y);

    // The hero of team 0 comes home: two pets, once; team 1's hero has no sanctuary to go to.
    for (World* each : {&world, &other})
    {
        Place(*each, 2, kBySanctuary);
        // Standing within range of the other team's sanctuary must not earn this hero pets.
        Place(*each, 7, kBySanctuary);
    }
    // Five ticks with the hero in range show that the count stops at the limit of 2 instead of
    // growing with every update.
    for (int32_t tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    ASSERT_EQ(quest.heroPets.Count(), 2);
    const EntityList& pets = Player(world, 2)->IPlayer()->pets.Units();
    EXPECT_EQ(pets.Count(), 2);
    for (EntityList::ConstIterator pet = pets.Begin(); pet != pets.End(); ++pet)
    {
        EXPECT_TRUE(quest.heroPets.Contains(*pet));
        EXPECT_EQ((*pet)->IUnit()->ownership.PlayerIndex(), 2);
        EXPECT_EQ((*pet)->IUnit()->ownership.TeamIndex(), 0);
        EXPECT_EQ((*pet)->IUnit()->experience.Level(), Hero(world, 2)->IUnit()->experience.Level());
    }
    EXPECT_EQ(Player(world, 7)->IPlayer()->pets.Count(), 0);
    World reader{"Reader"};
    ASSERT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
    // The copy has its own entities, so pets and dragon are compared by id and not by pointer.
    EXPECT_EQ(Behavior(reader).heroPets.IdChecksum(), quest.heroPets.IdChecksum());
    EXPECT_EQ(Behavior(reader).dragonUnit->GetId(), quest.dragonUnit->GetId());
    reader.TeardownState();
    reader.Teardown();

    // Team 1's hero fells the dragon: team 1 wins, the reward goes out and the pets go.
    Entity* pet = quest.heroPets.First();
    // The pet taken above is remembered because the cleanup empties heroPets, and its death is
    // checked afterwards.
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).dragonUnit, Hero(*each, 7), 7);
    // This tick processes the death: the quest drops its dragon pointer and records the winner.
    // The ticks after it leave time for the quest to finish.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 5));
    EXPECT_EQ(quest.dragonUnit, nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 1);
    for (int32_t tick = 6; tick < 10; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(QuestOf(world).state, QuestState::Finished);
    EXPECT_EQ(quest.heroPets.Count(), 0);
    EXPECT_TRUE(pet->IUnit()->death.IsDead());
}

TEST_F(KillDragonQuestTest, TheWinnerIsTheKillersSideElseTheKillingPlayers)
{
    struct Case
    {
        const char* name;
        World* target;
        bool withKiller;
        int32_t winner;
    };
    // Each case has its own world, so each starts a fresh quest. In the second no unit is named,
    // and team 1 must come from player 7 alone.
    const Case cases[] = {
        {"the hero of team 1 with its player", &world, true, 1},
        {"only the player of team 1", &other, false, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        World& target = *each.target;
        KillDragonQuest& quest = StartQuest(target);
        ASSERT_NE(quest.dragonUnit, nullptr);
        Kill(target, *quest.dragonUnit, each.withKiller ? Hero(target, 7) : nullptr, 7);
        RunTickAt(target, 1002);
        EXPECT_EQ(QuestOf(target).winningTeamIndex, each.winner);
        EXPECT_EQ(target.Quests().ActiveQuest(), nullptr) << "finished at the update";
    }
}

TEST_F(KillDragonQuestTest, ADragonFelledByANeutralMonsterLeavesNoWinnerAndNoDragon)
{
    KillDragonQuest& quest = StartQuest(world);
    Entity* monster = CreateUnit(world, "Creep_Bogwolf", -1, kFarAway);
    Entity* dragon = quest.dragonUnit;
    // The monster has team -1 and no player is credited, so neither source yields a team and the
    // winner stays -1.
    Kill(world, *dragon, monster, -1);
    RunTickAt(world, 1002);
    EXPECT_EQ(quest.dragonUnit, nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    EXPECT_NE(world.Quests().ActiveQuest(), nullptr) << "only the time limit ends it now";
    EXPECT_FALSE(UpdateQuest(world));
}

TEST_F(KillDragonQuestTest, PetsAreToppedUpAgainAndOnlyTheQuestsOwnCount)
{
    world.SetWorldClient(&client, nullptr);
    // The instruction states are worked out for the client's active player, here the hero's owner
    // at seat 2.
    client.activePlayerIndex = 2;
    client.activeTeamIndex = 0;
    KillDragonQuest& quest = StartQuest(world);
    EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Active", "Inactive"}));
    // A pet of the same kind from elsewhere counts for the instructions, not for the top-up.
    Entity* ownPet = CreateUnit(world, "Pet_Marrowind_Thrall", 0, kFarAway, 2);
    {
        World::RandModifiableScope simulating(world);
        Player(world, 2)->IPlayer()->pets.AttachUnit(Player(world, 2), ownPet);
    }
    ASSERT_EQ(Player(world, 2)->IPlayer()->pets.Count(), 1);
    // One pet of the right kind is enough to complete the first instruction and activate the
    // second, though the limit is 2.
    EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Complete", "Active"}));
    Place(world, 2, kBySanctuary);
    EXPECT_FALSE(UpdateQuest(world));
    EXPECT_EQ(quest.heroPets.Count(), 2);
    // The quest adds its full 2 beside the pet already there: 1 + 2 = 3.
    EXPECT_EQ(Player(world, 2)->IPlayer()->pets.Count(), 3);
    // A quest pet dies; away from home nothing changes, back home it is replaced.
    Entity* lost = quest.heroPets.First();
    // The hero must leave before the tick, because a world tick updates the quest as well and
    // could replace the lost pet at once.
    Place(world, 2, kFarAway);
    Kill(world, *lost, nullptr, -1);
    RunTickAt(world, 1002);
    EXPECT_EQ(quest.heroPets.Count(), 1);
    UpdateQuest(world);
    EXPECT_EQ(quest.heroPets.Count(), 1);
    Place(world, 2, kBySanctuary);
    UpdateQuest(world);
    EXPECT_EQ(quest.heroPets.Count(), 2);
    EXPECT_FALSE(quest.heroPets.Contains(lost));
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(KillDragonWithoutPetsTest, NoPetsAreMadeAndEveryPlayerIsToldToCollectThem)
{
    world.SetWorldClient(&client, nullptr);
    KillDragonQuest& quest = StartQuest(world);
    Place(world, 2, kBySanctuary);
    UpdateQuest(world);
    EXPECT_EQ(quest.heroPets.Count(), 0);
    for (int32_t seat : {2, 7})
    {
        client.activePlayerIndex = seat;
        // With a limit of 0 no pet ever arrives, so the first instruction stays active and the
        // second never opens, even for the hero at home.
        EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Active", "Inactive"}));
    }
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(KillDragonWithoutPointTest, AMissingPointIsReportedAndNoDragonAppears)
{
    // Has to exist before StartQuest, whose tick is where the missing point is reported.
    OutputCapture capture;
    KillDragonQuest& quest = StartQuest(world);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"worldPoint != NULL"}));
    EXPECT_EQ(quest.dragonUnit, nullptr);
    {
        World::RandModifiableScope simulating(world);
        // Cleanup has to cope with a quest that never had a dragon or pets.
        quest.Cleanup();
    }
}
