/*
 * Checks which targets a ping may be placed on, through both forms of CanTargetUnit. Small
 * builders make trait records from one another, and a table runs those records with a ping and a
 * side, so no world is needed there. The second test creates units in a world and passes the
 * entities themselves, which shows that the traits taken from their definitions lead to matching
 * answers.
 */
#include "Game/World/WorldPingTarget.h"

#include "Support/FenUnitWorld.h"

#include <gtest/gtest.h>

namespace
{
// The other builders start from this one, directly or through Minion(), because a record without
// isUnit is refused, as the first row of the table shows.
WorldPingTarget Unit()
{
    WorldPingTarget target;
    target.isUnit = true;
    return target;
}

WorldPingTarget Hero()
{
    WorldPingTarget target = Unit();
    target.isHero = true;
    return target;
}

WorldPingTarget Tower()
{
    WorldPingTarget target = Unit();
    target.isStructure = true;
    return target;
}

WorldPingTarget Minion()
{
    WorldPingTarget target = Unit();
    target.isMinion = true;
    return target;
}

WorldPingTarget SuperMinion()
{
    WorldPingTarget target = Minion();
    target.isWaveMinionSuper = true;
    return target;
}

WorldPingTarget EpicMinion()
{
    WorldPingTarget target = Minion();
    target.isEpicMonster = true;
    return target;
}

WorldPingTarget QuestMinion()
{
    WorldPingTarget target = Minion();
    target.isQuestFocusTarget = true;
    return target;
}
} // namespace

TEST(WorldPingTargetTest, TargetsByKindSideAndPing)
{
    using P = WorldPingType;
    // The rows also fix which trait wins. A hero that is a minion as well is still accepted on the
    // allied side, where a plain minion is refused. On the enemy side a minion needs the super,
    // epic or quest trait, and the super trait does not help an allied one. Ping 9 is refused on a
    // plain unit while -1 passes on a hero, where among these rows only HeroMissing is refused.
    const struct
    {
        const char* name;
        WorldPingTarget target;
        P ping;
        bool isAlly;
        bool expected;
    } cases[] = {
        {"no unit", WorldPingTarget(), P::Alert, false, false},
        {"hero, missing", Hero(), P::HeroMissing, false, false},
        {"allied hero", Hero(), P::Retreat, true, true},
        {"allied minion hero",
         [] {
             WorldPingTarget t = Hero();
             t.isMinion = true;
             return t;
         }(),
         P::Alert, true, true},
        {"allied tower, on my way", Tower(), P::OnMyWay, true, true},
        {"allied tower, alert", Tower(), P::Alert, true, false},
        {"allied tower, assist", Tower(), P::AssistMe, true, false},
        {"allied minion, on my way", Minion(), P::OnMyWay, true, false},
        {"allied minion, danger", Minion(), P::Danger, true, false},
        {"allied plain unit, danger", Unit(), P::Danger, true, true},
        {"enemy tower, alert", Tower(), P::Alert, false, true},
        {"enemy minion, alert", Minion(), P::Alert, false, false},
        {"enemy minion, on my way", Minion(), P::OnMyWay, false, false},
        {"enemy super minion", SuperMinion(), P::Danger, false, true},
        {"enemy epic monster", EpicMinion(), P::AssistMe, false, true},
        {"enemy quest focus minion", QuestMinion(), P::Retreat, false, true},
        {"allied super minion", SuperMinion(), P::Alert, true, false},
        {"enemy unit, missing", Unit(), P::HeroMissing, false, false},
        {"unknown ping", Unit(), static_cast<P>(9), false, false},
        {"unknown ping on a hero", Hero(), static_cast<P>(-1), false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanTargetUnit(c.target, c.ping, c.isAlly), c.expected) << c.name;
}

namespace
{
using WorldPingTargetOfUnitTest = FenUnitWorld;
} // namespace

TEST_F(WorldPingTargetOfUnitTest, AUnitIsJudgedByTheTraitsOfItsDefinition)
{
    const Entity* hero = CreateUnit("Hero_Marrowind");
    const Entity* minion = CreateUnit("Minion_Fenguard");
    const Entity* tower = CreateUnit("Tower_Highmoor");
    // A team is an Entity too, so the compiler accepts it and the refusal has to come at run time.
    const Entity* team = world.Teams().GetTeam(0);

    EXPECT_TRUE(CanTargetUnit(hero, WorldPingType::Alert, true));
    EXPECT_FALSE(CanTargetUnit(minion, WorldPingType::Alert, false));
    EXPECT_FALSE(CanTargetUnit(tower, WorldPingType::Danger, true));
    EXPECT_TRUE(CanTargetUnit(tower, WorldPingType::OnMyWay, true));
    EXPECT_TRUE(CanTargetUnit(tower, WorldPingType::Danger, false));
    // Only units take pings.
    EXPECT_FALSE(CanTargetUnit(team, WorldPingType::Alert, false));
    // The cast gives the null the pointer type of the entity form; the answer is false, as there
    // are no traits to read.
    EXPECT_FALSE(CanTargetUnit(static_cast<const Entity*>(nullptr), WorldPingType::Alert, false));
}
