/*
 * Checks that each field of a mission objective counts in equality and in the checksum, and that
 * an objective survives a copy of the world. The first test starts from an objective with no field
 * at its default and applies a table of single changes, each to a fresh one. The second gives the
 * same objective to a player's hero AI and reads it back in the other world.
 */
#include "Game/Entity/Mission/MissionObjective.h"

#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class MissionObjectiveTest : public HighmoorHeroesMatch
{
protected:
    // An objective with every field away from its default.
    MissionObjective Filled() const
    {
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
        // Two different units are listed so that swapping them gives a different list.
        objective.targetUnits.PushBack(hero);
        objective.targetUnits.PushBack(enemyHero);
        objective.targetUnit = enemyHero;
        objective.targetPosition = Vector3(10.0f, 0.5f, 20.0f);
        objective.duplicateTargetPositionTolerence = 1.0f;
        objective.offset = Vector3(0.0f, 0.0f, 3.5f);
        objective.arrivalTolerence = 2.0f;
        objective.laneIndex = 1;
        objective.attackMoveType = 2;
        objective.defaultMissionAutoCastStance = 1;
        return objective;
    }

    static int32_t ChecksumOf(const MissionObjective& objective)
    {
        // GetChecksum adds to the value it is handed, so the sum has to start from zero to be
        // comparable.
        int32_t checksum = 0;
        objective.GetChecksum(checksum);
        return checksum;
    }
};

struct FieldChange
{
    const char* field;
    // The second argument supplies a unit for the entry that changes targetUnit. The test passes
    // hero, which differs from the enemyHero set by Filled.
    std::function<void(MissionObjective&, Entity* other)> change;
};

// Each change must move away from the value in Filled, such as laneIndex from 1 to 2, or the test
// would compare equal objectives. A new field needs a value in Filled and an entry here to be
// covered.
const FieldChange kFieldChanges[] = {
    {"missionObjectiveType", [](MissionObjective& o, Entity*) { o.missionObjectiveType = 5; }},
    {"targetUnits order",
     [](MissionObjective& o, Entity*) {
         // Appending the first unit and erasing the front turns hero, enemyHero into enemyHero,
         // hero: the same units and count in another order.
         o.targetUnits.PushBack(o.targetUnits.First());
         o.targetUnits.Erase(o.targetUnits.Begin());
     }},
    {"targetUnits count", [](MissionObjective& o, Entity*) { o.targetUnits.Erase(o.targetUnits.Begin()); }},
    {"targetUnit", [](MissionObjective& o, Entity* other) { o.targetUnit = other; }},
    {"targetPosition", [](MissionObjective& o, Entity*) { o.targetPosition.y = 0.25f; }},
    {"duplicateTargetPositionTolerence",
     [](MissionObjective& o, Entity*) { o.duplicateTargetPositionTolerence = 1.5f; }},
    {"offset", [](MissionObjective& o, Entity*) { o.offset.x = -1.0f; }},
    {"arrivalTolerence", [](MissionObjective& o, Entity*) { o.arrivalTolerence = 0.0f; }},
    {"laneIndex", [](MissionObjective& o, Entity*) { o.laneIndex = 2; }},
    {"attackMoveType", [](MissionObjective& o, Entity*) { o.attackMoveType = 1; }},
    {"defaultMissionAutoCastStance", [](MissionObjective& o, Entity*) { o.defaultMissionAutoCastStance = 2; }},
};
} // namespace

TEST_F(MissionObjectiveTest, EveryFieldTakesPartInEqualityAndTheChecksum)
{
    const MissionObjective base = Filled();
    EXPECT_TRUE(Filled() == base);
    EXPECT_EQ(ChecksumOf(Filled()), ChecksumOf(base));
    for (const FieldChange& each : kFieldChanges)
    {
        SCOPED_TRACE(each.field);
        MissionObjective changed = Filled();
        each.change(changed, hero);
        EXPECT_FALSE(changed == base);
        EXPECT_NE(ChecksumOf(changed), ChecksumOf(base));
        // The same change after a checksum: the sum kept from before follows it.
        MissionObjective summed = Filled();
        // The result is dropped on purpose; the call is there so that the objective has been
        // summed once before it changes.
        ChecksumOf(summed);
        each.change(summed, hero);
        EXPECT_EQ(ChecksumOf(summed), ChecksumOf(changed));
    }
    MissionObjective reset = Filled();
    reset.Reset();
    // As Filled leaves no field at its default, a field that Reset forgot would make this
    // comparison fail.
    EXPECT_TRUE(reset == MissionObjective());
}

TEST_F(MissionObjectiveTest, TheBotsObjectiveRoundTripsWithTheWorldState)
{
    player->IPlayer()->ai.SetHeroAiEnabled(true);
    PlayerHeroAi2& bot = player->IPlayer()->ai.HeroAi();
    const MissionObjective objective = Filled();
    // Without a mission the bot refuses an objective from one.
    {
        OutputCapture capture;
        // The first argument is the mission that gives the objective. The bot has none, so a
        // non-null entity does not match and is reported, while the null passed below is accepted.
        bot.SetMissionObjective(enemyHero, objective);
        EXPECT_EQ(capture.Asserts().size(), 1u);
    }
    bot.SetMissionObjective(nullptr, objective);
    EXPECT_TRUE(bot.GetMissionObjective() == objective);

    ASSERT_TRUE(CopyWorldState(world, other, "Highmoor_Open"));
    Entity* copy = other.Entities().FindEntity(player->GetId(), EntityType::Player);
    ASSERT_NE(copy, nullptr);
    const MissionObjective& readObjective = copy->IPlayer()->ai.HeroAi().GetMissionObjective();
    // The units in the two objectives belong to different worlds, so the objectives are compared
    // by checksum and their units by id, not with the equality operator.
    EXPECT_EQ(ChecksumOf(readObjective), ChecksumOf(objective));
    ASSERT_EQ(readObjective.targetUnits.Count(), 2);
    EXPECT_EQ(readObjective.targetUnits.First()->GetId(), hero->GetId());
    EXPECT_EQ(readObjective.targetUnit->GetId(), enemyHero->GetId());
}
