/*
 * Tests the raise gryphon quest, from its definition as text to complete matches. A critter's
 * death puts food in the credited hero's inventory, and a hero who captures the own team's gryphon
 * turns the carried stack into team food, gold and experience. The team's food then sets the
 * gryphon's size buff, can replace the young gryphon with the grown one, and finally names the
 * winner. The expected numbers below follow from the values in GryphonDef and the map places, so a
 * change there has to be carried through the tests. The quest has to be started before its state
 * is read, and helpers that change a world directly open a World::RandModifiableScope first.
 */
#include "Game/Entity/Quest/RaiseGryphonQuest.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ScopedStringSystem.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Hares (three may live, two at the start, one more every 5 s, 2 food a kill) in "Warrens";
// goats (one, 10 s, 5 food) in "Crags"; the nests "Nest-0" and "Nest-1", the landing points
// "Landing-0" and "Landing-1"; the shipped gryphons, food, abilities and buff. The size is float
// value 1, from 0.5 with no food; 6 food grow the gryphon up, 12 win, 2 make a participant; a food
// pays 10 gold and 5 experience.
RaiseGryphonQuestDef GryphonDef(const char* hareGroup = "Warrens")
{
    // The hare group is the one value that varies, which lets a fixture point the hares at a group
    // that is absent or has no points while the goats stay normal.
    RaiseGryphonQuestDef def;
    def.killCrittersInstruction.SetId("Gryphon_Kill");
    def.returnFoodInstruction.SetId("Gryphon_Return");
    def.killEnemyHeroesInstruction.SetId("Gryphon_KillHeroes");
    // The order of the two kinds matters: the hares become critterSpawnState[0] and the goats
    // critterSpawnState[1] in the running quest, and the tests address them by these indices. Two
    // entries also fill the list, which accepts no third.
    RaiseGryphonCritterDef& hare = def.critterDef.PushBack();
    hare.unitDefId.SetName("Critter_GryphonHare");
    hare.maxAliveCount = 3;
    hare.initialSpawnCount = 2;
    hare.timeBetweenSpawns = 5.0f;
    hare.foodValue = 2;
    hare.spawnPointGroupName = hareGroup;
    RaiseGryphonCritterDef& goat = def.critterDef.PushBack();
    goat.unitDefId.SetName("Critter_GryphonGoat");
    goat.maxAliveCount = 1;
    goat.initialSpawnCount = 1;
    goat.timeBetweenSpawns = 10.0f;
    goat.foodValue = 5;
    goat.spawnPointGroupName = "Crags";
    def.dropOffPointName[0] = "Nest-0";
    def.dropOffPointName[1] = "Nest-1";
    def.initialDropOffGryphonDefId.SetName("Gryphon_Young");
    def.finalDropOffGryphonDefId.SetName("Gryphon_Grown");
    def.friendlyDropOffGryphonOverlay.SetName("Overlay_Friendly");
    def.dropOffGryphonResizeAbilityDefId.SetName("Ability_RaiseGryphon_Resize");
    def.dropOffGryphonResizeBuffDefId.SetName("Buff_RaiseGryphon_Resize");
    def.goldPerFoodDropOff = 10.0f;
    def.experiencePerFoodDropOff = 5.0f;
    // SizeOf reads the buff's float value at this same index, so the two must change together.
    def.dropOffGryphonResizeBuffFloatValueIndex = 1;
    // The size runs from this minimum to 1 in proportion to the food needed for completion: 6 of
    // 12 food give 0.5 + 6/12 * 0.5 = 0.75.
    def.minGryphonSizeScalar = 0.5f;
    def.transitionThresholdFood = 6;
    def.completionThresholdFood = 12;
    def.participantThresholdFood = 2;
    def.rewardGryphonEntityDefId.SetName("Gryphon_Reward");
    def.perPlayerValueIcon.SetName("Icon_Food");
    def.activeHeroMainViewOverlay.textFormat.SetId("Gryphon_FoodCount");
    def.activeHeroMainViewOverlay.normalTextColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    def.gryphonFoodUnit.SetName("Pickup_GryphonFood");
    def.gryphonFoodItem.SetName("Item_GryphonFood");
    def.damageCritterVisionAbilityDefId.SetName("Ability_RaiseGryphon_CritterVision");
    def.landingPointName[0] = "Landing-0";
    def.landingPointName[1] = "Landing-1";
    def.teamSummaryValueFormat.SetId("Gryphon_TeamFood");
    def.questFinishedRewardDesc.SetId("Gryphon_Reward");
    return def;
}

std::string GryphonText(const char* hareGroup)
{
    RaiseGryphonQuestDef def = GryphonDef(hareGroup);
    return QuestEntityText("Quest_Gryphon", "RaiseGryphon", 0, -1, 0.0f) +
           NestedRecordText("raiseGryphonQuestDef", def);
}

// Three warrens, one crag, "Nest-1" turned; "Landing-1" is missing from the map, and "Empty" is a
// group without points.
const std::vector<QuestPlace> kRaiseGryphonQuestPlaces = {
    {"Warren-A", 6.0f, 10.0f}, {"Warren-B", 10.0f, 6.0f},      {"Warren-C", 8.0f, 13.0f}, {"Crag-A", 13.0f, 3.0f},
    {"Nest-0", 4.0f, 4.0f},    {"Nest-1", 12.0f, 12.0f, 1.0f}, {"Landing-0", 3.0f, 13.0f}};
// "Burrows", used by one of the fixtures below, is left out on purpose of this list, so looking it
// up finds no group, while "Empty" is found but offers no positions.
const std::vector<QuestPointGroup> kRaiseGryphonQuestGroups = {
    {"Warrens", {"Warren-A", "Warren-B", "Warren-C"}}, {"Crags", {"Crag-A"}}, {"Empty", {}}};

// Compares exactly, without a tolerance, so it suits positions that come from the same ground
// lookup or were taken over unchanged, not ones computed in different ways.
bool IsSame(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// One raise gryphon quest "Quest_Gryphon"; heroes at seats 2 and 3 (team 0) and 7 (team 1).
class RaiseGryphonQuestTest : public QuestTypeWorlds<RaiseGryphonQuest>
{
protected:
    // Each pair at the end is a seat and its team. Two heroes on team 0 let one test deliver from
    // different seats to the same gryphon.
    explicit RaiseGryphonQuestTest(const char* hareGroup = "Warrens")
        : QuestTypeWorlds("Quest_Gryphon", GryphonText(hareGroup), kRaiseGryphonQuestPlaces, kRaiseGryphonQuestGroups,
                          {{2, 0}, {3, 0}, {7, 1}})
    {
    }

    // Seat -1 stands for a death with neither a killer nor a credited player. For other seats, the
    // hero of that seat is the killer and the seat itself is credited.
    static void Kill(World& target, Entity& unit, int32_t seat)
    {
        World::RandModifiableScope simulating(target);
        Entity* killer = seat != -1 ? Hero(target, seat) : nullptr;
        unit.IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, seat, DamageInfo(), nullptr, nullptr);
    }

    // Puts food straight into the inventory of the seat's hero, so delivery can be tested with an
    // exact amount and without killing critters.
    static void GiveFood(World& target, int32_t seat, int32_t count)
    {
        EntityDefId food = Named("Item_GryphonFood");
        World::RandModifiableScope simulating(target);
        UnitPickUp::GiveItemToPlayerHero(target.Players().GetPlayer(seat), food.GetProxyItem(), 0, count);
    }

    // A null unit gives "none", so a missing gryphon shows up as a readable mismatch instead of a
    // crash.
    static std::string DefName(const Entity* unit)
    {
        return unit != nullptr ? unit->Def()->entityDefId.GetName() : std::string("none");
    }

    // The float value of the size in the gryphon's resize buff; -1 without the buff.
    static float SizeOf(const Entity* gryphon)
    {
        Entity* buff = gryphon->IUnit()->buffs.FindActiveBuff(Named("Buff_RaiseGryphon_Resize").GetProxyEntity());
        // Real sizes lie between 0.5 and 1, so -1 cannot be mistaken for one and a missing buff
        // fails the comparison.
        return buff != nullptr ? buff->IBuff()->BuffFloatValue(1) : -1.0f;
    }

    // Looks for the buff, whose name differs from that of the ability set in the definition; what
    // counts is the effect on the hero, not the ability.
    static bool HasVision(const Entity* hero)
    {
        return hero->IUnit()->buffs.FindActiveBuff(Named("Buff_RaiseGryphon_CritterVision").GetProxyEntity()) !=
               nullptr;
    }

    // The living units of the definition.
    static std::vector<Entity*> UnitsNamed(const World& target, const char* name)
    {
        // Dead units are left out, so an empty result means that none is alive, even if bodies are
        // still in the world's list.
        std::vector<Entity*> found;
        const EntityList& units = target.Entities().EntitiesOfType(EntityType::Unit);
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            if (DefName(*unit) == name && !(*unit)->IUnit()->death.IsDead())
                found.push_back(*unit);
        return found;
    }
};

// Names a group that the map does not have, so the lookup of the group itself fails.
class RaiseGryphonWithoutWarrensTest : public RaiseGryphonQuestTest
{
protected:
    RaiseGryphonWithoutWarrensTest()
        : RaiseGryphonQuestTest("Burrows")
    {
    }
};

// Names a group that exists without points, so the lookup succeeds but yields no position to spawn
// at.
class RaiseGryphonWithEmptyWarrensTest : public RaiseGryphonQuestTest
{
protected:
    RaiseGryphonWithEmptyWarrensTest()
        : RaiseGryphonQuestTest("Empty")
    {
    }
};
} // namespace

// Covers the whole definition as text: writing and reading it back, the exact layout of some keys,
// and the errors for lists of a wrong length.
TEST(RaiseGryphonQuestDefTest, RoundTripsInsideTheQuestDefinitionAndRefusesListsBeyondTheirBounds)
{
    IQuestDef def;
    def.questType = QuestType::RaiseGryphon;
    def.raiseGryphonQuestDef = GryphonDef();
    // Two definitions count as equal when they write the same text, so a field that the writer
    // leaves out would not be noticed here.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(text.find("raiseGryphonQuestDef\r\n\tkillCrittersInstruction \"Gryphon_Kill\""), std::string::npos);
    // The count keys are spelled differently, "dropOffPointNameCount" but
    // "landingPointNamesCount", and the text has to match each exactly.
    EXPECT_NE(text.find("dropOffPointNameCount 2\r\n\tdropOffPointName \"Nest-0\""), std::string::npos);
    EXPECT_NE(text.find("landingPointNamesCount 2\r\n\tlandingPointName \"Landing-0\""), std::string::npos);

    struct Case
    {
        const char* from;
        const char* to;
        const char* error;
    };
    // The two lists have different rules. The critter list may hold up to two entries, so three
    // are refused; the landing points need exactly two, so even a smaller count is refused.
    const Case cases[] = {
        {"critterDefCount 2", "critterDefCount 3",
         "critterDefCount exceeds the maximum allowed. 3 requested but only 2 allowed."},
        {"landingPointNamesCount 2", "landingPointNamesCount 1",
         "landingPointNamesCount does not have correct count. 1 specified but 2 required."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.to);
        RaiseGryphonQuestDef record = GryphonDef();
        std::string recordText = RoundTrip::Write(RoundTrip::Form::Text, record);
        // Only the count is altered, not the entries. The searched text has to be present, since
        // replace throws when given the npos of a failed find.
        recordText.replace(recordText.find(each.from), std::string(each.from).size(), each.to);
        RaiseGryphonQuestDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, recordText, read);
        // Stops here if reading succeeded, because the next line reads the first error.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors[0].find(each.error), std::string::npos) << result.errors[0];
    }
}

// Each case breaks particular limits of one critter kind and lists the asserts expected, in the
// order they are raised.
TEST(RaiseGryphonQuestDefTest, ValidationReportsCritterCountsThatCannotSpawn)
{
    struct Case
    {
        const char* name;
        int32_t maxAlive;
        int32_t initial;
        float time;
        int32_t food;
        Strings asserts;
    };
    // The upper bound of the initial count is the maximum itself, so 3 of 3 passes. With a maximum
    // of -1, an initial count of 2 fails both checks, because -1 is not above 0 and 2 is not at
    // most -1. A time of 0 is accepted, but a food value of 0 is not.
    const Case cases[] = {
        {"sound counts", 3, 3, 0.0f, 1, {}},
        {"max left unset",
         -1,
         2,
         5.0f,
         1,
         {"maxAliveCount > 0", "initialSpawnCount > 0 && initialSpawnCount <= maxAliveCount"}},
        {"more at the start than may live",
         2,
         3,
         5.0f,
         1,
         {"initialSpawnCount > 0 && initialSpawnCount <= maxAliveCount"}},
        {"none at the start", 2, 0, 5.0f, 1, {"initialSpawnCount > 0 && initialSpawnCount <= maxAliveCount"}},
        {"negative time, no food", 2, 1, -1.0f, 0, {"timeBetweenSpawns >= 0.f", "foodValue > 0"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        RaiseGryphonQuestDef def;
        RaiseGryphonCritterDef& critter = def.critterDef.PushBack();
        critter.maxAliveCount = each.maxAlive;
        critter.initialSpawnCount = each.initial;
        critter.timeBetweenSpawns = each.time;
        critter.foodValue = each.food;
        OutputCapture capture;
        def.Validate(nullptr);
        EXPECT_EQ(AssertsBesideMissingMissions(capture), each.asserts);
    }
}

// Plays one match from start to reward in two worlds side by side, so that a difference in their
// simulation shows in the checksums. Along the way it copies a midway state into a third world and
// compares it with the original.
TEST_F(RaiseGryphonQuestTest, TwoWorldsRaiseTheGryphonToItsWinnerAndAMidwayStateReloadsWhole)
{
    RecordingGameSlots slots;
    // Only this world gets the client here, while the other runs without one. As both must keep
    // equal checksums, telling the client about dialogs must not influence the simulation.
    world.SetWorldClient(&client, nullptr);
    OutputCapture capture;
    RaiseGryphonQuest& quest = StartQuest(world);
    StartQuest(other);
    ASSERT_TRUE(HaveEqualChecksums(world, other));

    // The kinds' positions, their first critters and the gryphons on their nests.
    ASSERT_EQ(quest.critterSpawnState.Count(), 2);
    // All three warrens are known although only two hares live. The two spawns used positions 0
    // and 1, so index 2 is next, and the spawn at 10.01 s plus the hares' 5 s gives 15.01.
    EXPECT_EQ(quest.critterSpawnState[0].spawnPosition.Count(), 3);
    EXPECT_EQ(quest.critterSpawnState[0].aliveCritters.Count(), 2);
    EXPECT_EQ(quest.critterSpawnState[0].nextSpawnPositionIndex, 2);
    EXPECT_NEAR(quest.critterSpawnState[0].timeOfNextSpawn, 15.01f, 1e-4f);
    EXPECT_EQ(quest.critterSpawnState[1].spawnPosition.Count(), 1);
    ASSERT_EQ(quest.critterSpawnState[1].aliveCritters.Count(), 1);
    Entity* goat = quest.critterSpawnState[1].aliveCritters.First();
    EXPECT_EQ(DefName(goat), "Critter_GryphonGoat");
    // Index -1 means that the critter belongs to neither team.
    EXPECT_EQ(goat->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_TRUE(IsSame(PositionOf(goat), world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(13.0f, 3.0f)));
    for (int32_t team = 0; team < 2; ++team)
    {
        SCOPED_TRACE(team);
        const Entity* gryphon = quest.teamState[team].dropOffGryphon;
        ASSERT_NE(gryphon, nullptr);
        EXPECT_EQ(DefName(gryphon), "Gryphon_Young");
        EXPECT_EQ(gryphon->IUnit()->ownership.TeamIndex(), team);
        EXPECT_TRUE(gryphon->IUnit()->quest.HasQuestOverlay());
        EXPECT_FLOAT_EQ(SizeOf(gryphon), 0.5f);
    }
    EXPECT_FLOAT_EQ(PositionOf(quest.teamState[1].dropOffGryphon).x, 12.0f);

    // A critter killed without a credited player yields nothing; one killed by seat 2's hero two
    // food and the voice line.
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).critterSpawnState[0].aliveCritters.First(), -1);
    // The tick is at 10.02 s, well before the next hare is due at 15.01, so the death leaves
    // exactly one hare alive.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1002));
    EXPECT_EQ(quest.TeamFoodCount(0) + quest.TeamFoodCount(1), 0);
    EXPECT_EQ(quest.critterSpawnState[0].aliveCritters.Count(), 1);
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).critterSpawnState[0].aliveCritters.First(), 2);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1003));
    // One hare is worth 2 food, which is also the participant threshold, so this single kill is
    // enough to make seat 2 a participant.
    EXPECT_EQ(quest.PerPlayerValue(2), 2);
    EXPECT_TRUE(quest.IsParticipant(2));
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[2]);
    // The watcher lists item entities, not food: the 2 food are one stack and count as one item.
    EXPECT_EQ(quest.foodWatcher.items.Count(), 1);
    ASSERT_FALSE(client.dialogs.empty());
    EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_AttackGryphonCritter);
    EXPECT_EQ(client.dialogs.back().unit, Hero(world, 2));

    // The goat gives seat 2 five more, and the delivery of all seven grows team 0's gryphon up.
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).critterSpawnState[1].aliveCritters.First(), 2);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1004));
    // The 2 food of the hare and the 5 of the goat add up to 7.
    EXPECT_EQ(quest.PerPlayerValue(2), 7);
    // The vision ability's buffs have become active on every hero by now.
    for (int32_t seat : {2, 3, 7})
        EXPECT_TRUE(HasVision(Hero(world, seat))) << seat;
    {
        // The copy is taken while critters live and food is carried, so both lists and the gryphon
        // references have something to restore. Entities are compared by id, since the reader has
        // its own objects at other addresses.
        World reader{"Reader"};
        ASSERT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        const RaiseGryphonQuest& copy = Behavior(reader);
        ASSERT_EQ(copy.critterSpawnState.Count(), 2);
        EXPECT_EQ(copy.critterSpawnState[0].spawnPosition.Count(), 3);
        EXPECT_EQ(copy.critterSpawnState[0].aliveCritters.IdChecksum(),
                  quest.critterSpawnState[0].aliveCritters.IdChecksum());
        EXPECT_EQ(copy.teamState[1].dropOffGryphon->GetId(), quest.teamState[1].dropOffGryphon->GetId());
        EXPECT_EQ(copy.foodWatcher.items.IdChecksum(), quest.foodWatcher.items.IdChecksum());
        int32_t copied = 0;
        int32_t original = 0;
        copy.GetChecksum(copied);
        quest.GetChecksum(original);
        EXPECT_EQ(copied, original);
        // The reader is a local world, so its state and then the world itself are torn down before
        // it leaves this block.
        reader.TeardownState();
        reader.Teardown();
    }
    // Kept before the delivery, because the team state will point to the grown gryphon afterwards
    // and the young one's death and position are still to be checked.
    Entity* young = quest.teamState[0].dropOffGryphon;
    for (World* each : {&world, &other})
        Capture(*each, *Behavior(*each).teamState[0].dropOffGryphon, *Hero(*each, 2));
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1005));
    // The delivery takes the whole stack: 7 food pass the transition at 6, and at 10 gold each
    // they pay 70. The grown gryphon then has the size 0.5 + 7/12 * 0.5, about 0.79.
    EXPECT_EQ(quest.teamState[0].totalFoodCollected, 7);
    EXPECT_EQ(quest.PerPlayerValue(2), 0);
    EXPECT_TRUE(quest.foodWatcher.items.IsEmpty());
    ASSERT_FALSE(Script(world).awards.empty());
    EXPECT_FLOAT_EQ(Script(world).awards.back().gold, 70.0f);
    EXPECT_TRUE(young->IUnit()->death.IsDead());
    ASSERT_NE(quest.teamState[0].dropOffGryphon, nullptr);
    EXPECT_EQ(DefName(quest.teamState[0].dropOffGryphon), "Gryphon_Grown");
    EXPECT_TRUE(IsSame(PositionOf(quest.teamState[0].dropOffGryphon), PositionOf(young)));
    EXPECT_FLOAT_EQ(SizeOf(quest.teamState[0].dropOffGryphon), 0.5f + 7.0f / 12.0f * 0.5f);

    // Five more from seat 3 win.
    for (World* each : {&world, &other})
        GiveFood(*each, 3, 5);
    for (World* each : {&world, &other})
        Capture(*each, *Behavior(*each).teamState[0].dropOffGryphon, *Hero(*each, 3));
    // With 7 + 5 = 12 the completion threshold is met exactly. The winner is set by the delivery
    // itself, before another tick has run.
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    // Kept now, because the end of the quest resets the team state's reference to null.
    Entity* grown = quest.teamState[0].dropOffGryphon;
    // Allows up to four ticks for the quest to end and stops as soon as it has, so the test does
    // not depend on the exact tick. The check after the loop fails if the quest is still active.
    for (int32_t tick = 1006; tick < 1010 && world.Quests().ActiveQuest() != nullptr; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);

    // The quest's buffs leave the heroes, the reward gryphon lands for team 0, and the critters,
    // the gryphons and the delivered food go.
    for (int32_t seat : {2, 3, 7})
        EXPECT_FALSE(HasVision(Hero(world, seat))) << seat;
    // Exactly one reward gryphon may appear, for the winning team, and its position is that of
    // "Landing-0" at (3, 13).
    const std::vector<Entity*> rewards = UnitsNamed(world, "Gryphon_Reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_FLOAT_EQ(PositionOf(rewards[0]).x, 3.0f);
    EXPECT_FLOAT_EQ(PositionOf(rewards[0]).z, 13.0f);
    // The quest object is still read after it stopped being the active quest, to show that its own
    // state was emptied too.
    EXPECT_EQ(quest.critterSpawnState.Count(), 0);
    for (int32_t team = 0; team < 2; ++team)
    {
        EXPECT_EQ(quest.teamState[team].dropOffGryphon, nullptr);
        EXPECT_EQ(quest.teamState[team].totalFoodCollected, 0);
    }
    EXPECT_TRUE(grown->IUnit()->death.IsDead());
    EXPECT_TRUE(UnitsNamed(world, "Critter_GryphonHare").empty());
    EXPECT_TRUE(quest.foodWatcher.IsEmpty());
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    // Fen has no lanes: the reward gryphon finds no wave spawner to march from in either world.
    EXPECT_EQ(AssertsBesideMissingMissions(capture),
              (Strings{"closestWaveSpawner != NULL", "closestWaveSpawner != NULL"}));
    world.SetWorldClient(nullptr, nullptr);
}

// Follows the spawn timer of the hares through a series of steps. The steps build on each other,
// since living hares and the timer carry over, so their order must stay.
TEST_F(RaiseGryphonQuestTest, CrittersAtTheirMaximumWaitForADeathAndThenForTheirTime)
{
    RaiseGryphonQuest& quest = StartQuest(world);
    RaiseGryphonCritterSpawnState& hares = quest.critterSpawnState[0];
    struct Step
    {
        const char* name;
        int32_t tick;
        bool killOne;
        int32_t alive;
        // A tick is 0.01 s, and the next time is counted from the tick that spawned, not from the
        // time that was due. The spawn at tick 1502 gives 15.02 + 5 = 20.02. The hare held back by
        // the maximum appears at tick 2101, so the next is due at 21.01 + 5 = 26.01, not at 20.02
        // + 5.
        float nextSpawn;
    };
    // Two at 10.01 s; the third comes after 15.01 s, then none while three live; a death lets the
    // next come only once its time has passed.
    const Step steps[] = {
        {"not yet time", 1501, false, 2, 15.01f},
        {"time has passed: the third", 1502, false, 3, 20.02f},
        {"time again, but three live", 2100, false, 3, 20.02f},
        {"one dies: it is time, so at once another", 2101, true, 3, 26.01f},
        {"one dies before the time: none", 2200, true, 2, 26.01f},
        {"the time has passed", 2602, false, 3, 31.02f},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // The kill comes before the tick, so this same tick already sees the free place.
        if (step.killOne)
            Kill(world, *hares.aliveCritters.First(), 2);
        RunTickAt(world, step.tick);
        EXPECT_EQ(hares.aliveCritters.Count(), step.alive);
        EXPECT_NEAR(hares.timeOfNextSpawn, step.nextSpawn, 1e-4f);
    }
    // The goat alone stays alone all the while.
    EXPECT_EQ(quest.critterSpawnState[1].aliveCritters.Count(), 1);
}

// Spawns hares one at a time and checks two things: that each run of three spawns uses all three
// warrens, and that the order is reshuffled as the world's random stream predicts.
TEST_F(RaiseGryphonQuestTest, EachCycleUsesEveryPositionOnceAndReshufflesWithTheWorldsStream)
{
    RaiseGryphonQuest& quest = StartQuest(world);
    RaiseGryphonCritterSpawnState& hares = quest.critterSpawnState[0];
    std::vector<Vector3> used;
    // The two hares from the start belong to the first cycle, so their positions have to be
    // recorded before the loop adds the third.
    for (EntityList::ConstIterator hare = hares.aliveCritters.Begin(); hare != hares.aliveCritters.End(); ++hare)
        used.push_back(PositionOf(*hare));
    // The loop calls Update directly instead of running a tick, so the test itself has to open the
    // scope.
    World::RandModifiableScope simulating(world);
    for (int32_t spawn = 0; spawn < 10; ++spawn)
    {
        // Ending the living hares makes room below the maximum and leaves the new one as the only
        // entry, so First() is certain to be the hare just spawned.
        ExpireQuestUnits(hares.aliveCritters);
        // A time in the past makes the next hare due at once.
        hares.timeOfNextSpawn = -1.0f;
        // Read before the update, which moves the index on. Index 2 is the last position of a
        // cycle, so the order is redrawn at spawns 0, 3, 6 and 9.
        const bool reshuffles = hares.nextSpawnPositionIndex == 2;
        RaiseGryphonCritterSpawnState::Positions expected = hares.spawnPosition;
        // The positions and the stream are copies. Predicting the shuffle on them neither changes
        // the quest's order nor draws a number from the world.
        RandomStream predicted = world.GetRandomStreamState();
        quest.Update(0.01f);
        ASSERT_EQ(hares.aliveCritters.Count(), 1);
        used.push_back(PositionOf(hares.aliveCritters.First()));
        if (reshuffles)
        {
            // The new order is drawn before the critter appears.
            expected = expected.Shuffled(predicted);
            for (int32_t i = 0; i < 3; ++i)
                EXPECT_TRUE(IsSame(hares.spawnPosition[i], expected[i])) << spawn << ", " << i;
            EXPECT_EQ(hares.nextSpawnPositionIndex, 0);
        }
    }
    // Twelve spawns: four cycles, each a permutation of the three warrens.
    const Vector3 warrens[] = {world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(6.0f, 10.0f),
                               world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(10.0f, 6.0f),
                               world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(8.0f, 13.0f)};
    // Two hares from the start and ten from the loop make twelve, so the slices of three below
    // cover the list exactly.
    ASSERT_EQ(used.size(), 12u);
    for (size_t cycle = 0; cycle < 4; ++cycle)
        for (const Vector3& warren : warrens)
            EXPECT_EQ(std::count_if(used.begin() + static_cast<std::ptrdiff_t>(cycle * 3),
                                    used.begin() + static_cast<std::ptrdiff_t>(cycle * 3 + 3),
                                    [&](const Vector3& position) { return IsSame(position, warren); }),
                      1)
                << "cycle " << cycle;
}

// Checks single deliveries around the two thresholds: the team's total, which gryphon stands on
// the nest, its size, the winner and the payment.
TEST_F(RaiseGryphonQuestTest, DeliveriesGrowTheGryphonCapAtCompletionAndPayForTheWholeStack)
{
    RaiseGryphonQuest& quest = StartQuest(world);
    struct Case
    {
        const char* name;
        int32_t before;
        int32_t carried;
        int32_t after;
        int32_t winner;
        const char* gryphon;
        float size;
        Strings asserts;
    };
    // The size follows from the total after the delivery, so 4 + 2 = 6 food give 0.5 + 6/24 =
    // 0.75. A winning delivery neither resizes nor replaces the gryphon, which is why both winning
    // cases expect 0.5, even the one that goes from 2 straight past the transition. For the cap,
    // 10 + 6 = 16 is cut to 12, yet all 6 food are paid.
    const Case cases[] = {
        {"below the transition the young one grows", 0, 2, 2, -1, "Gryphon_Young", 0.5f + 2.0f / 24.0f, {}},
        {"reaching the transition brings the grown one", 4, 2, 6, -1, "Gryphon_Grown", 0.75f, {}},
        {"from the transition on no gryphon is replaced", 6, 1, 7, -1, "Gryphon_Young", 0.5f + 7.0f / 24.0f, {}},
        {"past completion: capped, and a win", 10, 6, 12, 0, "Gryphon_Young", 0.5f, {}},
        {"from below the transition straight to completion: no grown one", 2, 10, 12, 0, "Gryphon_Young", 0.5f, {}},
        {"a hero without food delivers nothing", 3, 0, 3, -1, "Gryphon_Young", 0.5f, {"foodItem != NULL"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        {
            World::RandModifiableScope simulating(world);
            // An earlier case may have left team 0 as the winner, so this is reset before the
            // quest is cleaned up and started anew with young gryphons.
            QuestOf(world).winningTeamIndex = -1;
            quest.Cleanup();
            quest.Start();
        }
        // Writes the total directly, without a delivery, so the gryphon is still young and of size
        // 0.5 whatever the number. That is why the case starting at 6 keeps its young gryphon: the
        // step across the transition never took place.
        quest.teamState[0].totalFoodCollected = each.before;
        if (each.carried > 0)
            GiveFood(world, 2, each.carried);
        // The gryphon, the number of awards and the experience are noted before the capture. The
        // last two carry over from case to case, so only their change can be checked.
        Entity* young = quest.teamState[0].dropOffGryphon;
        const size_t awards = Script(world).awards.size();
        const float experience = Hero(world, 2)->IUnit()->experience.ExperiencePoints();
        OutputCapture capture;
        Capture(world, *young, *Hero(world, 2));
        EXPECT_EQ(AssertsBesideMissingMissions(capture), each.asserts);
        EXPECT_EQ(quest.teamState[0].totalFoodCollected, each.after);
        EXPECT_EQ(QuestOf(world).winningTeamIndex, each.winner);
        // Nothing remains with the hero, even when the total was capped and not all of the food
        // was needed.
        EXPECT_EQ(quest.PerPlayerValue(2), 0);
        Entity* gryphon = quest.teamState[0].dropOffGryphon;
        ASSERT_NE(gryphon, nullptr);
        EXPECT_EQ(DefName(gryphon), each.gryphon);
        // The same entity must remain exactly when the young gryphon is expected; a changed name
        // has to come with a new entity.
        EXPECT_EQ(gryphon == young, std::string(each.gryphon) == "Gryphon_Young");
        EXPECT_FLOAT_EQ(SizeOf(gryphon), each.size);
        EXPECT_FLOAT_EQ(SizeOf(quest.teamState[1].dropOffGryphon), 0.5f) << "the other side's stays";
        // Without food there is no payment, so the checks of the award below do not apply.
        if (each.carried == 0)
        {
            EXPECT_EQ(Script(world).awards.size(), awards);
            continue;
        }
        ASSERT_EQ(Script(world).awards.size(), awards + 1);
        const FakeWorldScript::Award& award = Script(world).awards.back();
        EXPECT_EQ(award.player, world.Players().GetPlayer(2));
        // Gold and experience go by the food carried, not by the growth of the total: the capped
        // case pays 60 gold and 30 experience for 6 food, though the total grows by only 2.
        EXPECT_FLOAT_EQ(award.gold, 10.0f * static_cast<float>(each.carried));
        EXPECT_EQ(award.reason, EconomyReason::ObjectiveIncome);
        EXPECT_EQ(award.unit, Hero(world, 2));
        EXPECT_FALSE(award.showEffect);
        EXPECT_FLOAT_EQ(Hero(world, 2)->IUnit()->experience.ExperiencePoints() - experience,
                        5.0f * static_cast<float>(each.carried));
    }
    World::RandModifiableScope simulating(world);
    QuestOf(world).winningTeamIndex = -1;
    quest.Cleanup();
}

// Captures three units in turn to show which of them accepts food. Both heroes carry 3 from the
// beginning, so a wrong delivery would show in the totals.
TEST_F(RaiseGryphonQuestTest, OnlyTheOwnGryphonTakesDeliveries)
{
    RaiseGryphonQuest& quest = StartQuest(world);
    GiveFood(world, 2, 3);
    GiveFood(world, 7, 3);
    // A critter is nothing to deliver to, nor is the other side's gryphon once it changed sides.
    OutputCapture capture;
    Capture(world, *quest.critterSpawnState[1].aliveCritters.First(), *Hero(world, 2));
    Entity* teamOnesGryphon = quest.teamState[1].dropOffGryphon;
    Capture(world, *teamOnesGryphon, *Hero(world, 2));
    // The capture itself went through and the gryphon now belongs to team 0, but it is still the
    // one in team 1's state, so seat 2 keeps its 3 food.
    EXPECT_EQ(teamOnesGryphon->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_EQ(quest.teamState[0].totalFoodCollected + quest.teamState[1].totalFoodCollected, 0);
    EXPECT_EQ(quest.PerPlayerValue(2), 3);
    // Back with team 1, its hero feeds it.
    {
        // Ownership is set directly, since another capture would itself be a possible delivery.
        World::RandModifiableScope simulating(world);
        teamOnesGryphon->IUnit()->ownership.SetTeamIndex(1);
    }
    Capture(world, *teamOnesGryphon, *Hero(world, 7));
    EXPECT_EQ(quest.teamState[1].totalFoodCollected, 3);
    EXPECT_EQ(quest.teamState[0].totalFoodCollected, 0);
    // The refused captures raise no assert either; they end before the check for the food item,
    // unlike a capture of the own gryphon without food.
    EXPECT_EQ(AssertsBesideMissingMissions(capture), Strings());
}

// Raises the food of seat 2 step by step and compares the instructions, then checks the texts and
// values that the quest offers for display.
TEST_F(RaiseGryphonQuestTest, InstructionsAndValuesFollowTheFoodCarried)
{
    world.SetWorldClient(&client, nullptr);
    // The instructions are those of the client's active player, so seat 2 is chosen before any
    // status is read.
    client.activePlayerIndex = 2;
    client.activeTeamIndex = 0;
    RaiseGryphonQuest& quest = StartQuest(world);
    struct Case
    {
        int32_t food;
        // The statuses stand for killing critters, returning food and killing enemy heroes, in
        // this order. Returning turns active with the first food, and killing critters is complete
        // at a full stack of ten. Participation needs 2 food, so it is still false at 1.
        Strings statuses;
        bool participant;
    };
    // The shipped food holds at most ten.
    const Case cases[] = {
        {0, {"Active", "Inactive", "Optional"}, false},
        {1, {"Active", "Active", "Optional"}, false},
        {4, {"Active", "Active", "Optional"}, true},
        {10, {"Complete", "Active", "Optional"}, true},
    };
    // The cases give totals, while GiveFood adds, so only the difference is handed out: 0, 1, 3
    // and 6.
    int32_t carried = 0;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.food);
        GiveFood(world, 2, each.food - carried);
        carried = each.food;
        EXPECT_EQ(quest.PerPlayerValue(2), each.food);
        EXPECT_EQ(InstructionStatuses(quest), each.statuses);
        EXPECT_EQ(quest.IsParticipant(2), each.participant);
    }
    GiveFood(world, 7, 3);
    // Fed and carried food get different numbers, 5 and 3, so swapped placeholders in the summary
    // would be noticed.
    quest.teamState[1].totalFoodCollected = 5;
    ScopedStringSystem strings;
    // The keys are the ids set in GryphonDef; the table gives them a text for this test.
    strings.LoadTable({{"Gryphon_TeamFood", "{0} fed, {1} carried"}, {"Gryphon_Reward", "A gryphon"}});
    QuestBehavior::ValueText text;
    quest.TeamSummaryValueText(text, 1);
    EXPECT_STREQ(text.GetBuffer(), "5 fed, 3 carried");
    quest.TeamSummaryValueText(text, 0);
    EXPECT_STREQ(text.GetBuffer(), "0 fed, 10 carried");
    quest.PerPlayerValueText(text, 2);
    EXPECT_STREQ(text.GetBuffer(), "10");
    EXPECT_STREQ(quest.PerPlayerValueIcon()->GetName(), "Icon_Food");
    EXPECT_STREQ(quest.GetRewardItems().description.GetBuffer(), "A gryphon");
    // The reward is described by text alone and lists no items.
    EXPECT_EQ(quest.GetRewardItems().items.Count(), 0);
    OutputCapture capture;
    // An index beyond the players is reported and yields 0 instead of reading past the list.
    EXPECT_EQ(quest.PerPlayerValue(16), 0);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"players.IsIndexValid(i)"}));
    world.SetWorldClient(nullptr, nullptr);
}

// The capture begins before the start of the quest, so a report made while starting is included.
// One report in total, even after a later tick, shows that the missing group is not looked up
// again each time.
TEST_F(RaiseGryphonWithoutWarrensTest, AKindWithoutItsGroupIsReportedOnceAndNeverSpawns)
{
    OutputCapture capture;
    RaiseGryphonQuest& quest = StartQuest(world);
    // At 20.02 s the first spawn times of both kinds, 5 s and 10 s after the start at 10.01 s,
    // have passed, so a hare would have had its chance to appear.
    RunTickAt(world, 2002);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"pointGroup != NULL"}));
    EXPECT_EQ(quest.critterSpawnState[0].aliveCritters.Count(), 0);
    EXPECT_EQ(quest.critterSpawnState[1].aliveCritters.Count(), 1) << "the other kind spawns as ever";
}

// Differs from the missing group in the assert: the group is found here, and what is reported is
// that it gave no positions. The goats are again unaffected.
TEST_F(RaiseGryphonWithEmptyWarrensTest, AKindWithoutPositionsIsReportedOnceAndNeverSpawns)
{
    OutputCapture capture;
    RaiseGryphonQuest& quest = StartQuest(world);
    RunTickAt(world, 2002);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"spawnPosition.Count() > 0"}));
    EXPECT_EQ(quest.critterSpawnState[0].aliveCritters.Count(), 0);
    EXPECT_EQ(quest.critterSpawnState[1].aliveCritters.Count(), 1);
}
