/*
 * Checks what a quest behaviour answers when its type overrides only the required methods, how
 * counts and instruction lines become text and status, and which world events reach a behaviour.
 * The fixture builds a world with one waiting quest and replaces that quest's behaviour with a
 * logger owned by the fixture. Events then travel from a world change, through the world's quests,
 * into the logger's list of strings, which a test compares with ids it reads from the entities.
 * The quest becomes active only once a tick has run, so the order of ticks and changes decides
 * what is heard.
 */
#include "Game/Entity/Quest/QuestBehavior.h"

#include "Core/String/StringId.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Quest/QuestInstructionState.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingQuestBehavior.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A type that overrides only what every type must.
class PlainQuestBehavior : public QuestBehavior
{
public:
    explicit PlainQuestBehavior(Entity* thisEntity)
        : QuestBehavior(thisEntity)
    {
    }

    void GetChecksum(int32_t& checksum) const override { checksum = 0; }
    void Start() override {}
    bool Update(float) override { return false; }
    void OnFinished() override {}
    void Cleanup() override {}
};

// A type that shows counts with the shared "%d" text.
class CountingQuestBehavior : public PlainQuestBehavior
{
public:
    // No quest is given, because the count text is built from the value and the player index
    // alone.
    CountingQuestBehavior()
        : PlainQuestBehavior(nullptr)
    {
    }

    // The index is ignored, so the printed text depends only on the value field, which a test may
    // change between calls.
    int32_t PerPlayerValue(int32_t) const override { return value; }
    void PerPlayerValueText(ValueText& text, int32_t playerIndex) const override { CountText(text, playerIndex); }

    int32_t value = 0;
};

// Writes down every world event it hears, with the entities' ids (-1 for none).
class EventLogBehavior : public RecordingQuestBehavior
{
public:
    void OnUnitCreated(Entity& unit) override { Log("UnitCreated", &unit); }
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity*) override
    {
        Log("UnitKilled", &killed, killer, killingPlayer);
    }
    void OnUnitReleased(Entity& unit) override { Log("UnitReleased", &unit); }
    void OnItemCreated(Entity& item) override { Log("ItemCreated", &item); }
    void OnItemReleased(Entity& item) override { Log("ItemReleased", &item); }
    void OnUnitDamaged(Entity* attacker, Entity& damaged) override { Log("UnitDamaged", attacker, &damaged); }

    Strings events;

private:
    // -1 stands for a null entity, so an event without an attacker still yields a line, such as
    // "UnitDamaged -1 12", and does not dereference null.
    static std::string Id(const Entity* entity) { return std::to_string(entity != nullptr ? entity->GetId() : -1); }
    // The second id is written when either b or c is given, so the third keeps its place. A kill
    // with a player but no killer reads "UnitKilled 5 -1 3", while one with neither reads
    // "UnitKilled 5".
    void Log(const char* name, const Entity* a, const Entity* b = nullptr, const Entity* c = nullptr)
    {
        events.push_back(std::string(name) + " " + Id(a) + (b != nullptr || c != nullptr ? " " + Id(b) : "") +
                         (c != nullptr ? " " + Id(c) : ""));
    }
};

// Fills in the first empty icon field of the record text. The field has to be present: find would
// otherwise return npos, and replace throws std::out_of_range for that position.
std::string WithObjectiveIcon(std::string text)
{
    const std::string empty = "objectiveSummaryIcon \"\"";
    return text.replace(text.find(empty), empty.size(), "objectiveSummaryIcon \"Icon_Objective\"");
}

// One quest, Quest_Open, whose objective icon is "Icon_Objective"; a third human with a hero sits
// at seat 2 on team 0.
class QuestBehaviorTest : public QuestWorlds
{
protected:
    QuestBehaviorTest()
        : QuestWorlds(1,
                      WithObjectiveIcon(QuestEntityText("Quest_Open", "Necromancer", 0, -1, 0.0f)) +
                          EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef"),
                      {"Quest_Open"})
    {
        heroPlayer = AddHeroPlayer(world, 2, 0);
        world.Quests().SetMaxQuestCount(1);
        world.Quests().CreateQuestsInOrder(Ids({"Quest_Open"}));
        quest = world.Quests().Quests().First();
        // The logger is built without a quest, so it is attached to this one before the quest
        // starts calling it.
        log.Attach(quest);
        quest->IQuest()->SetBehavior(&log);
    }

    // The logger is a member and dies before the base class that holds the world. Detaching it
    // here keeps the quest from pointing at a destroyed behaviour while the world is torn down.
    ~QuestBehaviorTest() override { quest->IQuest()->SetBehavior(nullptr); }

    // Places the unit at the default position for the given team. The scope lasts until the
    // function returns, so the whole creation runs inside it.
    Entity* CreateUnit(const char* name, int32_t teamIndex)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), Vector3(), Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    Entity* heroPlayer = nullptr;
    Entity* quest = nullptr;
    EventLogBehavior log;
};
} // namespace

TEST_F(QuestBehaviorTest, ATypeThatOverridesNothingGivesTheNeutralAnswers)
{
    // This behaviour knows the quest but is not installed in it. The quest keeps the fixture's
    // logger, and the methods are called on the local object directly.
    PlainQuestBehavior plain(quest);
    const Entity& unit = *heroPlayer->IPlayer()->avatar.Hero();
    struct Case
    {
        const char* operation;
        std::function<bool()> answer;
        bool expected;
    };
    // The lambdas capture by reference and run in the loop below, while plain and unit are still
    // in scope. Wrapping each question this way lets one table hold answers of different types,
    // each reduced to a bool.
    const Case cases[] = {
        {"HasTeamSummaryValues", [&] { return plain.HasTeamSummaryValues(); }, false},
        {"HasPerPlayerValues", [&] { return plain.HasPerPlayerValues(); }, false},
        {"PerPlayerValue is 0", [&] { return plain.PerPlayerValue(2) == 0; }, true},
        {"PerPlayerValueIcon is null", [&] { return plain.PerPlayerValueIcon() == nullptr; }, true},
        {"HasParticipantUI", [&] { return plain.HasParticipantUI(); }, false},
        {"IsParticipant", [&] { return plain.IsParticipant(2); }, false},
        {"ObjectiveUnit is null", [&] { return plain.ObjectiveUnit() == nullptr; }, true},
        {"AllowsCreepCampSpawn", [&] { return plain.AllowsCreepCampSpawn(unit); }, true},
        {"CreepCampSpawnDelay is 0", [&] { return plain.CreepCampSpawnDelay() == 0.0f; }, true},
        {"ShowsPortraitUnit", [&] { return plain.ShowsPortraitUnit(unit); }, true},
        {"no instruction lines",
         [&] {
             const QuestInstructionStates states = plain.GetInstructionStates();
             return states.primary.Count() == 0 && states.secondary.Count() == 0;
         },
         true},
        {"an empty reward record",
         [&] {
             const QuestRewardItems reward = plain.GetRewardItems();
             return reward.items.Count() == 0 && reward.otherItems.Count() == 0 && reward.description.IsEmpty();
         },
         true},
        {"empty value texts",
         [&] {
             // Both texts start out filled, so finding them empty proves that the calls clear
             // their output and do not merely leave it untouched.
             QuestBehavior::ValueText team("stale");
             QuestBehavior::ValueText player("stale");
             plain.TeamSummaryValueText(team, 0);
             plain.PerPlayerValueText(player, 2);
             return team.IsEmpty() && player.IsEmpty();
         },
         true},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.answer(), each.expected) << each.operation;
}

TEST_F(QuestBehaviorTest, TheObjectiveIconIsTheDefinitionsUnlessNoQuestOwnsTheBehaviour)
{
    PlainQuestBehavior owned(quest);
    ASSERT_NE(owned.ObjectiveSummaryIcon(), nullptr);
    EXPECT_STREQ(owned.ObjectiveSummaryIcon()->GetName(), "Icon_Objective");
    // Without an owning quest there is no definition to take the icon from, and the answer must be
    // null without the missing quest being dereferenced.
    PlainQuestBehavior alone(nullptr);
    EXPECT_EQ(alone.ObjectiveSummaryIcon(), nullptr);
}

TEST(QuestBehaviorCountTextTest, CountsArePrintedAsWholeNumbers)
{
    CountingQuestBehavior counting;
    struct Case
    {
        int32_t value;
        const char* text;
    };
    // The negative value keeps its sign, and 123456 is printed without any digit grouping.
    const Case cases[] = {{0, "0"}, {7, "7"}, {-3, "-3"}, {123456, "123456"}};
    for (const Case& each : cases)
    {
        counting.value = each.value;
        QuestBehavior::ValueText text;
        counting.PerPlayerValueText(text, 0);
        EXPECT_STREQ(text, each.text);
    }
}

TEST(QuestInstructionStateTest, APrimaryLineIsNeverOptionalAndASecondaryAlwaysIs)
{
    const StringId none;
    OutputCapture capture;
    const QuestInstructionState active = QuestInstructionState::Primary(none, QuestInstructionStatusType::Active);
    EXPECT_EQ(active.statusType, QuestInstructionStatusType::Active);
    EXPECT_STREQ(active.text, "");
    // Checked before the next call, because the same capture also collects the assertion that call
    // is meant to raise.
    EXPECT_TRUE(capture.IsClean());
    // The returned line is of no interest; the call is made for its assertion. The capture records
    // it and the test carries on to the next statement.
    QuestInstructionState::Primary(none, QuestInstructionStatusType::Optional);
    EXPECT_EQ(capture.Asserts(), Strings{"statusType != QuestInstructionStatusType::Optional"});
    EXPECT_EQ(QuestInstructionState::Secondary(none).statusType, QuestInstructionStatusType::Optional);
}

TEST_F(QuestBehaviorTest, WorldEventsReachOnlyTheRunningQuest)
{
    // Created before any tick has run, so the quest is not active yet and must not hear of it. The
    // unit is kept and serves as the damaged one later.
    Entity* early = CreateUnit("Minion_Fenguard", 1);
    EXPECT_TRUE(log.events.empty()) << "the quest waits";
    // This tick activates the quest, which the assertion below confirms before anything relies on
    // events being delivered.
    RunTickAt(world, 1000);
    ASSERT_EQ(world.Quests().ActiveQuest(), quest);
    Entity* creep = CreateUnit("Minion_Fenguard", 1);
    Entity* hero = heroPlayer->IPlayer()->avatar.Hero();
    {
        World::RandModifiableScope simulating(world);
        // The kill comes before the damage call here, yet the expected log has the damage first: a
        // death is reported to the quest later than MakeDead itself, while the damage is passed on
        // ahead of it.
        creep->IUnit()->death.MakeDead(DeathType::NoHitPoints, hero, 2, DamageInfo(), nullptr, nullptr);
        world.Quests().OnUnitDamaged(hero, *early, 2);
    }
    RunTickAt(world, 1001);
    const std::string creepId = std::to_string(creep->GetId());
    const std::string heroId = std::to_string(hero->GetId());
    const std::string earlyId = std::to_string(early->GetId());
    const std::string playerId = std::to_string(heroPlayer->GetId());
    // At least three entries are needed for the iterator range below to be valid. Only the first
    // three are compared, so events that follow the kill do not matter.
    ASSERT_GE(log.events.size(), 3u);
    EXPECT_EQ(Strings(log.events.begin(), log.events.begin() + 3),
              (Strings{"UnitCreated " + creepId, "UnitDamaged " + heroId + " " + earlyId,
                       "UnitKilled " + creepId + " " + heroId + " " + playerId}));
    // Seat 2 is the player index given to both the kill and the damage call.
    EXPECT_TRUE(quest->IQuest()->didPlayerParticipate[2]);
}
