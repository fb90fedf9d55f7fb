/*
 * Drives a quest in which two teams contest a hill, and checks its definition's archive form,
 * scoring, payments to heroes and cleanup. The fixture builds two worlds alike, with six heroes
 * standing off the hill. StartQuest queues the quest and runs the tick that starts it, so it comes
 * before a test reads what the quest sets up. A test then moves heroes with Place and either runs
 * whole ticks, in both worlds where checksums are compared, or calls UpdateQuest for one step
 * whose score can be worked out by hand.
 */
#include "Game/Entity/Quest/KingOfTheHillQuest.h"

#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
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

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The hill point lies at x 8, z 8, so the first spot is its centre. The second is 6 away on both
// axes, about 8.5 in all, far outside the radius of 1.5.
const Vector3 kOnHill(8.0f, 0.0f, 8.0f);
const Vector3 kOffHill(2.0f, 0.0f, 14.0f);

// The shrine stands guard on "Hill" and two more watch from the group "Eyes"; a side alone on the
// hill scores 1, 2, 3, 4 or 5 points a second by its lead and wins at 10; a hero there earns
// 10 gold and 30 experience a second, paid at 15 and 50.
KingOfTheHillQuestDef HillDef()
{
    KingOfTheHillQuestDef def;
    def.stayOnHillInstruction.SetId("Hill_Stay");
    def.hillPointName = "Hill";
    def.valkrynDefId.SetName("Shrine_Highmoor");
    def.stoneEyeSpawnPointGroupName = "Eyes";
    def.stoneEyeDefId.SetName("Shrine_Highmoor");
    def.hillRadius = 1.5f;
    def.isOnHillIcon.SetName("Icon_OnHill");
    // Entry i is the rate for a lead of i + 1, so a lead of three reads entry 2, which is 3 points
    // a second.
    for (int32_t i = 0; i < KingOfTheHillQuestDef::kRateCount; ++i)
        def.perPlayerDifferencePointRate[i] = static_cast<float>(i + 1);
    def.pointThreshold = 10.0f;
    // Rates and thresholds are matched so that one second on the hill stays short of both payments
    // and two seconds pass both: 10 then 20 gold against 15, 30 then 60 experience against 50.
    def.playerGoldRate = 10.0f;
    def.playerGoldThreshold = 15.0f;
    def.playerExperienceRate = 30.0f;
    def.playerExperienceThreshold = 50.0f;
    def.rewardItemDefId.SetName("Item_RelicShard");
    return def;
}

std::string PointsText(bool withPoints)
{
    if (!withPoints)
        return WorldPointsText({});
    return WorldPointsText(
        {NamedPoint("Hill", 8.0f, 8.0f), NamedPoint("Eye-0", 4.0f, 12.0f), NamedPoint("Eye-1", 12.0f, 4.0f)});
}

// One king of the hill quest "Quest_Hill" on "Fen" without a time limit; each world has heroes at
// seats 1, 2 and 3 on team 0 and 6, 7 and 8 on team 1, all off the hill. The quest starts at 10 s.
class KingOfTheHillQuestTest : public QuestWorlds
{
protected:
    // The places are fixed while the base class is built, so a world without them needs a fixture
    // of its own rather than a switch in the test body.
    explicit KingOfTheHillQuestTest(bool withPlaces = true)
        : QuestWorlds(1, HillText(), {"Quest_Hill"}, PointsText(withPlaces),
                      WorldPointGroupText(withPlaces ? "Eyes" : "", {"Eye-0", "Eye-1"}))
    {
        for (World* each : {&world, &other})
            for (int32_t seat : {1, 2, 3, 6, 7, 8})
            {
                AddHeroPlayer(*each, seat, seat < 5 ? 0 : 1);
                Place(*each, seat, kOffHill);
            }
    }

    static std::string HillText()
    {
        KingOfTheHillQuestDef def = HillDef();
        return QuestEntityText("Quest_Hill", "KingOfTheHillDragon", 0, -1, 0.0f) +
               NestedRecordText("kingOfTheHillQuestDef", def);
    }

    KingOfTheHillQuest& StartQuest(World& target)
    {
        // The quest has to be queued before the tick that starts it. Tick 1001 is just past the 10
        // s start at 100 ticks a second.
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({"Quest_Hill"}));
        RunTickAt(target, 1001);
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
        return Behavior(target);
    }

    static KingOfTheHillQuest& Behavior(World& target)
    {
        // The cast is unchecked, so the first quest in the list must be the king of the hill one.
        // The list keeps the quest after it ends, which is why its state can still be read once
        // there is a winner.
        return *static_cast<KingOfTheHillQuest*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    static IQuest& QuestOf(World& target) { return *target.Quests().Quests().First()->IQuest(); }

    static Entity* Hero(World& target, int32_t seat)
    {
        return target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    static void Place(World& target, int32_t seat, const Vector3& position)
    {
        World::RandModifiableScope simulating(target);
        Hero(target, seat)->IUnit()->basis.TeleportTo(Basis(Matrix33(), position));
    }

    // The quest's update alone, as the world's quest pass runs it.
    static bool UpdateQuest(World& target, float dt)
    {
        // The result is true once the quest has a winner and false while it goes on. No world tick
        // runs, so scores move by rate times dt alone.
        World::RandModifiableScope simulating(target);
        return Behavior(target).Update(dt);
    }

    static std::string NameOf(const Entity* entity) { return entity->Def()->entityDefId.GetName(); }
};

class KingOfTheHillWithoutPlacesTest : public KingOfTheHillQuestTest
{
protected:
    KingOfTheHillWithoutPlacesTest()
        : KingOfTheHillQuestTest(false)
    {
    }
};
} // namespace

TEST(KingOfTheHillQuestDefTest, RoundTripsInEveryFormInsideTheQuestDefinition)
{
    IQuestDef def;
    def.questType = QuestType::KingOfTheHillDragon;
    def.kingOfTheHillQuestDef = HillDef();
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        // Equality is judged on the text form: two definitions count as the same when they write
        // the same text, so a field the text leaves out would go unnoticed.
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(text.find("kingOfTheHillQuestDef\r\n\tstayOnHillInstruction \"Hill_Stay\""), std::string::npos);
    EXPECT_NE(text.find("\tperPlayerDifferencePointRateCount 5\r\n\tperPlayerDifferencePointRate 1"),
              std::string::npos);
}

TEST(KingOfTheHillQuestDefTest, ARateListOfAnotherLengthIsRefused)
{
    KingOfTheHillQuestDef def = HillDef();
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    const std::string five = "perPlayerDifferencePointRateCount 5";
    // Only the count is altered; the five rates stay in place. The text must contain the count,
    // since replace throws std::out_of_range when find returns npos.
    text.replace(text.find(five), five.size(), "perPlayerDifferencePointRateCount 4");
    KingOfTheHillQuestDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("perPlayerDifferencePointRateCount does not have correct count. 4 specified but 5 "
                                    "required."),
              std::string::npos);
    // The text still offers 1 as the first rate, so 0 shows that a refused count leaves the rates
    // unread instead of filling four of them.
    EXPECT_FLOAT_EQ(read.perPlayerDifferencePointRate[0], 0.0f);
}

TEST_F(KingOfTheHillQuestTest, TheGuardianAndWatchersStandForNoSideAndTheStateSavesWhole)
{
    KingOfTheHillQuest& quest = StartQuest(world);
    StartQuest(other);
    ASSERT_NE(quest.valkryn, nullptr);
    EXPECT_EQ(NameOf(quest.valkryn), "Shrine_Highmoor");
    EXPECT_EQ(quest.valkryn->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_EQ(quest.valkryn->IUnit()->experience.Level(), 0);
    const Vector3 ground = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(8.0f, 8.0f);
    EXPECT_FLOAT_EQ(quest.hillPosition.x, 8.0f);
    EXPECT_FLOAT_EQ(quest.hillPosition.y, ground.y);
    EXPECT_FLOAT_EQ(quest.valkryn->IUnit()->basis.Basis().position.z, 8.0f);
    ASSERT_EQ(quest.stoneEyes.Count(), 2);
    EXPECT_FLOAT_EQ(quest.stoneEyes.GetAt(0)->IUnit()->basis.Basis().position.x, 4.0f);
    EXPECT_FLOAT_EQ(quest.stoneEyes.GetAt(1)->IUnit()->basis.Basis().position.x, 12.0f);
    EXPECT_EQ(quest.stoneEyes.GetAt(1)->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_EQ(quest.controllingTeamIndex, -1);

    // Two heroes of team 0 hold the hill for a while: the score, the earnings and the checksums
    // follow in both worlds, and a copy of the state mid-way is equal.
    for (World* each : {&world, &other})
        for (int32_t seat : {1, 2})
            Place(*each, seat, kOnHill);
    for (int32_t tick = 0; tick < 50; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(quest.controllingTeamIndex, 0);
    EXPECT_TRUE(quest.isHillUncontested);
    EXPECT_EQ(quest.teamStates[0].playerCountOnHill, 2);
    EXPECT_GT(quest.teamStates[0].score, 0.0f);
    EXPECT_TRUE(quest.playerStates[1].isOnHill);
    EXPECT_FALSE(quest.playerStates[3].isOnHill);
    // Participation comes from having stood on the hill: seat 2 has, seat 6 has a hero that has
    // not, and seat 16 has no hero here and gets false as well.
    EXPECT_TRUE(quest.IsParticipant(2));
    EXPECT_FALSE(quest.IsParticipant(6));
    EXPECT_FALSE(quest.IsParticipant(16));
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[1]);
    World reader{"Reader"};
    ASSERT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
    const KingOfTheHillQuest& copy = Behavior(reader);
    // The copy has its own entities, so they are compared by id and checksum; pointers would
    // differ even in a perfect copy.
    EXPECT_EQ(copy.valkryn->GetId(), quest.valkryn->GetId());
    EXPECT_EQ(copy.stoneEyes.IdChecksum(), quest.stoneEyes.IdChecksum());
    EXPECT_FLOAT_EQ(copy.teamStates[0].score, quest.teamStates[0].score);
    EXPECT_FLOAT_EQ(copy.playerStates[2].assetsEarned.GetGold(), quest.playerStates[2].assetsEarned.GetGold());
    reader.TeardownState();
    reader.Teardown();

    // The hill held on to the threshold: team 0 wins, its players get the reward item, and the
    // guardian and its watchers go.
    Entity* valkryn = quest.valkryn;
    // Both pointers are taken before the win because the cleanup clears the quest's references.
    // The units stay readable after they die.
    Entity* eye = quest.stoneEyes.First();
    // A lead of two scores 2 points a second, so 10 points take about five seconds. The upper
    // bound ends the loop if no winner comes.
    for (int32_t tick = 50; tick < 600 && world.Quests().ActiveQuest() != nullptr; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    // The winner and the state live on the quest entity and outlast the cleanup, while the score,
    // the controlling side and the flags of the behavior return to their starting values.
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    EXPECT_EQ(QuestOf(world).state, QuestState::Finished);
    EXPECT_TRUE(valkryn->IUnit()->death.IsDead());
    EXPECT_TRUE(eye->IUnit()->death.IsDead());
    EXPECT_EQ(quest.valkryn, nullptr);
    EXPECT_EQ(quest.stoneEyes.Count(), 0);
    EXPECT_EQ(quest.controllingTeamIndex, -1);
    EXPECT_FLOAT_EQ(quest.teamStates[0].score, 0.0f);
    EXPECT_FALSE(quest.playerStates[1].isOnHill);
    // Two heroes held the hill but three items are expected, because the reward goes by team: seat
    // 3 gets one without having set foot there.
    int32_t rewards = 0;
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
        if (NameOf(*item) == "Item_RelicShard")
            ++rewards;
    EXPECT_EQ(rewards, 3) << "one for each hero of team 0";
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}

TEST_F(KingOfTheHillQuestTest, OnlyASideAloneOnTheHillScoresByItsLead)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> onHill;
        std::vector<int32_t> deadOnHill;
        int32_t controlling;
        // An empty hill gives false, so this says more than that no rival is there.
        bool uncontested;
        float score0;
        float score1;
    };
    // Two against one gives team 0 control but no points, since the hill is contested. Three alone
    // take the rate for a lead of three, 3 * 0.5 = 1.5; with seat 2 dead the lead is one, 1 * 0.5
    // = 0.5. Nothing in the loop revives seat 2, so a case that needs it alive has to stand before
    // the one that kills it.
    const Case cases[] = {
        {"one against one", {1, 6}, {}, -1, false, 0.0f, 0.0f},
        {"two against one", {1, 2, 6}, {}, 0, false, 0.0f, 0.0f},
        {"three of team 1 alone", {6, 7, 8}, {}, 1, true, 0.0f, 3.0f * 0.5f},
        {"a dead hero does not count", {1}, {2}, 0, true, 1.0f * 0.5f, 0.0f},
        {"nobody", {}, {}, -1, false, 0.0f, 0.0f},
    };
    KingOfTheHillQuest& quest = StartQuest(world);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        for (int32_t seat : {1, 2, 3, 6, 7, 8})
            Place(world, seat, kOffHill);
        for (int32_t seat : each.onHill)
            Place(world, seat, kOnHill);
        for (int32_t seat : each.deadOnHill)
        {
            Place(world, seat, kOnHill);
            World::RandModifiableScope simulating(world);
            Hero(world, seat)->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
        }
        // Scores add up from step to step; without the reset a case would include the points of
        // earlier ones.
        quest.teamStates[0].score = 0.0f;
        quest.teamStates[1].score = 0.0f;
        EXPECT_FALSE(UpdateQuest(world, 0.5f));
        EXPECT_EQ(quest.controllingTeamIndex, each.controlling);
        EXPECT_EQ(quest.isHillUncontested, each.uncontested);
        EXPECT_FLOAT_EQ(quest.teamStates[0].score, each.score0);
        EXPECT_FLOAT_EQ(quest.teamStates[1].score, each.score1);
        for (int32_t seat : each.deadOnHill)
            EXPECT_FALSE(quest.playerStates[seat].isOnHill);
    }
}

TEST_F(KingOfTheHillQuestTest, EarningsArePaidAtTheirThresholdsAndKeptOffTheHill)
{
    FakeWorldScript& script = Script(world);
    KingOfTheHillQuest& quest = StartQuest(world);
    Entity* hero = Hero(world, 1);
    const float startExperience = hero->IUnit()->experience.ExperiencePoints();
    Place(world, 1, kOnHill);
    UpdateQuest(world, 1.0f);
    EXPECT_FLOAT_EQ(quest.playerStates[1].assetsEarned.GetGold(), 10.0f);
    EXPECT_FLOAT_EQ(quest.playerStates[1].experienceEarned, 30.0f);
    EXPECT_TRUE(script.awards.empty());
    // Off the hill the earnings wait.
    Place(world, 1, kOffHill);
    UpdateQuest(world, 1.0f);
    EXPECT_FALSE(quest.playerStates[1].isOnHill);
    EXPECT_FLOAT_EQ(quest.playerStates[1].assetsEarned.GetGold(), 10.0f);
    EXPECT_FLOAT_EQ(quest.playerStates[1].experienceEarned, 30.0f);
    // Back on a later visit both reach their thresholds and are paid whole.
    Place(world, 1, kOnHill);
    // The held sums grow to 20 gold and 60 experience. Each is paid in full and set back to zero,
    // not reduced by its threshold: 20 gold goes out, not 15 with 5 kept.
    UpdateQuest(world, 1.0f);
    ASSERT_EQ(script.awards.size(), 1u);
    EXPECT_EQ(script.awards[0].player, world.Players().GetPlayer(1));
    EXPECT_FLOAT_EQ(script.awards[0].gold, 20.0f);
    EXPECT_EQ(script.awards[0].reason, EconomyReason::ObjectiveIncome);
    EXPECT_EQ(script.awards[0].unit, world.Quests().ActiveQuest());
    EXPECT_FALSE(script.awards[0].showEffect);
    EXPECT_FLOAT_EQ(quest.playerStates[1].assetsEarned.GetGold(), 0.0f);
    EXPECT_FLOAT_EQ(quest.playerStates[1].experienceEarned, 0.0f);
    EXPECT_GT(hero->IUnit()->experience.ExperiencePoints(), startExperience);
}

TEST_F(KingOfTheHillQuestTest, AHeroThatCannotGainExperienceKeepsAccumulatingIt)
{
    KingOfTheHillQuest& quest = StartQuest(world);
    Entity* hero = Hero(world, 6);
    {
        World::RandModifiableScope simulating(world);
        OutputCapture capture;
        hero->IUnit()->experience.SetLevel(UnitExperience::kMaxLevel, false);
    }
    ASSERT_FALSE(hero->IUnit()->experience.CanAddExperiencePoints());
    const float points = hero->IUnit()->experience.ExperiencePoints();
    Place(world, 6, kOnHill);
    for (int32_t i = 0; i < 3; ++i)
        UpdateQuest(world, 1.0f);
    // 3 * 30 = 90 is well past the threshold of 50, so the sum is neither paid nor thrown away.
    // Three seconds alone score just 3 points, which keeps the quest running.
    EXPECT_FLOAT_EQ(quest.playerStates[6].experienceEarned, 90.0f);
    EXPECT_FLOAT_EQ(hero->IUnit()->experience.ExperiencePoints(), points);
}

TEST_F(KingOfTheHillQuestTest, ANaNDistanceIsOffTheHill)
{
    KingOfTheHillQuest& quest = StartQuest(world);
    Place(world, 1, kOnHill);
    // Set after the start, which writes the hill's position itself. A NaN coordinate makes the
    // distance NaN, and ordered comparisons with NaN are false. The check therefore has to ask
    // whether the hero is within the radius; asking whether it is beyond the radius and negating
    // the answer would put it on the hill.
    quest.hillPosition = Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 8.0f);
    UpdateQuest(world, 0.5f);
    EXPECT_FALSE(quest.playerStates[1].isOnHill);
    EXPECT_EQ(quest.teamStates[0].playerCountOnHill, 0);
}

TEST_F(KingOfTheHillQuestTest, AWinnerAlreadySetIsAnsweredAtOnce)
{
    KingOfTheHillQuest& quest = StartQuest(world);
    // The hero makes the count telling: had the update gone on to count, team 0 would show one
    // player.
    Place(world, 1, kOnHill);
    QuestOf(world).winningTeamIndex = 1;
    EXPECT_TRUE(UpdateQuest(world, 0.5f));
    EXPECT_EQ(quest.teamStates[0].playerCountOnHill, 0) << "nobody was counted";
    EXPECT_FALSE(quest.playerStates[1].isOnHill);
    // The threshold reached: the controlling side is written as the winner.
    QuestOf(world).winningTeamIndex = -1;
    // With no winner set the update counts again, and one hero alone adds 1 * 0.5, taking 9.9 to
    // 10.4 and past the threshold.
    quest.teamStates[0].score = 9.9f;
    EXPECT_TRUE(UpdateQuest(world, 0.5f));
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
}

TEST_F(KingOfTheHillQuestTest, InstructionsAndRewardComeFromTheDefinition)
{
    world.SetWorldClient(&client, nullptr);
    KingOfTheHillQuest& quest = StartQuest(world);
    const QuestInstructionStates states = quest.GetInstructionStates();
    ASSERT_EQ(states.primary.Count(), 1);
    EXPECT_EQ(states.primary[0].statusType, QuestInstructionStatusType::Active);
    EXPECT_EQ(states.secondary.Count(), 0);
    const QuestRewardItems rewards = quest.GetRewardItems();
    ASSERT_EQ(rewards.items.Count(), 1);
    EXPECT_EQ(NameOf(rewards.items[0]), "Item_RelicShard");
    // A hero on the hill is asked to speak its line.
    Place(world, 7, kOnHill);
    client.dialogs.clear();
    UpdateQuest(world, 0.1f);
    ASSERT_EQ(client.dialogs.size(), 1u);
    EXPECT_EQ(client.dialogs[0].unit, Hero(world, 7));
    EXPECT_EQ(client.dialogs[0].type, UnitDialogType::QuestUnderway_CaptureValkrynWatch);
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(KingOfTheHillWithoutPlacesTest, MissingPlacesAreReportedAndTheQuestGoesOnWithoutUnits)
{
    OutputCapture capture;
    KingOfTheHillQuest& quest = StartQuest(world);
    // The list is compared whole: the hill is reported first, the group second, and nothing else
    // besides missing missions. StartQuest has by then also checked that the quest became active
    // in spite of them.
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"hillPoint != NULL", "stoneEyeGroup != NULL"}));
    EXPECT_EQ(quest.valkryn, nullptr);
    EXPECT_EQ(quest.stoneEyes.Count(), 0);
    // Without a guardian the cleanup reports it.
    {
        World::RandModifiableScope simulating(world);
        quest.Cleanup();
    }
    // The capture also holds the reports from the start, so only the last one is looked at.
    EXPECT_EQ(capture.Asserts().back(), "valkryn != NULL");
}
