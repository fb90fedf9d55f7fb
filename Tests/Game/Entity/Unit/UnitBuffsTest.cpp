/*
 * Checks how a unit's buffs wait, start, stack, die and are released, and what the unit, its
 * abilities and a copied world state read from them. An added buff is pending until
 * UpdatePendingBuffs starts, refuses or negates it; once it has been made dead,
 * UpdateActiveAndDeadBuffs moves it to the dead list and later releases it. Tests therefore change
 * the definitions first, add buffs, set the tick and then call the matching update themselves or
 * through RunTick. The times used here work out at 100 ticks a second, so tick 1200 is 12.0
 * seconds.
 */
#include "Game/Entity/Unit/UnitBuffs.h"

#include "Game/Entity/Ability/AbilityBuffLinks.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/WatchedBuffTiming.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Event = BuffActionTriggerEvent;
using Keep = BuffStackingOverLimitKeepType;
using Dynamic = UnitDynamicFloatModifierType;

// Gives each test an owner that carries the buffs, a spawner that applies them and a log of
// events. The helpers alter definitions by kind name, so a change reaches each buff of that kind,
// whichever unit carries it.
class UnitBuffsTest : public BuffUnitWorld
{
protected:
    // The three kinds named here come on top of those the base fixture offers; the test of a sixth
    // kind needs all of them.
    UnitBuffsTest()
        : BuffUnitWorld({"Test_BuffD", "Test_BuffE", "Test_BuffF"})
    {
        // The two-world test repeats these two creations on the client in the same order, so a
        // unit added or moved here has to be matched there or the checksums differ.
        owner = CreateUnit("Test_Plain", 0, 0);
        spawner = CreateUnit("Test_Plain", -1, 1);
        // Half a second is 50 ticks. The expectations at ticks 350 and 351, and those that find
        // dead buffs still listed a few ticks after their death, rest on this length.
        g_worldConst->buff.finishedBuffCleanUpDuration = 0.5f;
    }

    // The entity has to be a unit, since the result of IUnit() is dereferenced unchecked.
    static UnitBuffs& BuffsOf(Entity* unit) { return unit->IUnit()->buffs; }
    UnitBuffs& Buffs() { return BuffsOf(owner); }

    // What the actions that apply buffs hand over: the spawner as first spawner and ownership unit.
    BuffSetup Setup(float startDelay = 0.0f, int32_t level = 0, const char* source = "Test_Strike") const
    {
        BuffSetup setup;
        setup.firstSpawner = spawner;
        setup.previousSpawner = spawner;
        setup.ownershipUnit = spawner;
        setup.proxySourceAbility = Proxy(source);
        setup.level = level;
        setup.startDelay = startDelay;
        return setup;
    }
    // Returns null when the stacking rules refuse the buff at once. Otherwise the buff is only
    // pending, even with a delay of zero, so a test has to run UpdatePendingBuffs before it
    // expects the buff to be active.
    Entity* Add(Entity* unit, const char* name, float startDelay = 0.0f)
    {
        return BuffsOf(unit).AddBuff(Proxy(name), Setup(startDelay), false);
    }
    Entity* Add(const char* name, float startDelay = 0.0f) { return Add(owner, name, startDelay); }
    // A buff of the player's side without an ownership unit.
    Entity* AddFromPlayer(const char* name, int32_t playerIndex)
    {
        BuffSetup setup = Setup();
        // With no ownership unit, the player index pair set below is what says whose buff this is,
        // which lets one spawner stand in for several players.
        setup.ownershipUnit = nullptr;
        setup.ownership = Ownership(playerIndex, playerIndex);
        return Buffs().AddBuff(Proxy(name), setup, false);
    }

    // Leaves the kind with one filter, the same definition, so only buffs of its own kind count
    // towards the limit.
    static void SetStacking(const char* name, int32_t limit, Keep keep, bool failedStartCallback = false,
                            BuffStackingOwnershipType ownership = BuffStackingOwnershipType::ForAllPlayers)
    {
        IBuffDef& def = BuffDef(name);
        def.stackingLimit = limit;
        def.buffStackingOwnershipType = ownership;
        // The definition keeps its filters between calls, and one test calls this twice for the
        // same kind; without clearing, the list would grow.
        def.buffStackingFilters.Clear();
        def.buffStackingFilters.PushBack(BuffStackingFilterType::SameDefId);
        def.buffStackingOverLimitKeepType = keep;
        def.triggerFailedStartCallback = failedStartCallback;
    }

    // Appends a modifier, so calling it twice for one kind and type gives that kind two modifiers.
    static void AddDynamicModifier(const char* name, Dynamic type, WorldActionValueType value)
    {
        BuffDynamicFloatModifier& modifier = BuffDef(name).dynamicFloatModifiers.PushBack();
        modifier.dynamicModifierType = type;
        // This names a slot of the value tables, not a number. The number comes from the source
        // ability of the buff, so two buffs of one kind can carry different amounts.
        modifier.value = value;
    }

    static void SetValueOf(const char* ability, WorldActionValueType type, float value)
    {
        WorldActionValueTable& table = AbilityDef(ability).valueTables[static_cast<int32_t>(type)];
        // A fresh table drops whatever the slot held before the fixed value goes in.
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    // Records "<label> <buff id>" whenever the kind's event runs.
    void RecordEvent(const char* buffName, Event event, const char* label)
    {
        // The label is captured as a pointer, so it has to outlive the action; the string literals
        // passed by the tests do. The id is read when the event runs, because the buff may be
        // released before the test compares the log.
        AddAction(EventGroup(buffName, event), [this, label](const WorldActionParams& params) {
            events.push_back(std::string(label) + " " + Id(params.buff));
        });
    }

    static std::string Id(const Entity* entity) { return entity != nullptr ? std::to_string(entity->GetId()) : "none"; }
    // Copies the list in its own order, so comparisons with the result check the order as well as
    // the members.
    static std::vector<Entity*> Entries(const EntityList& list)
    {
        std::vector<Entity*> entries;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            entries.push_back(*i);
        return entries;
    }
    // Counts the buff entities of the whole server world in whatever state they are, so comparing
    // two counts shows whether an entity was created or released, not merely moved between lists.
    int32_t BuffCount() const { return server.Entities().EntitiesOfType(EntityType::Buff).Count(); }

    Entity* owner = nullptr;
    Entity* spawner = nullptr;
    // Holds text rather than pointers, so entries stay readable after the buffs they name are
    // gone.
    std::vector<std::string> events;
};
} // namespace

TEST_F(UnitBuffsTest, AWinningBuffReplacesItsDuplicateTakingItsValuesAndChildren)
{
    SetStacking("Test_BuffA", 1, Keep::PreferNewBuffs);
    RecordEvent("Test_BuffA", Event::OnBuffStarted, "started");
    RecordEvent("Test_BuffA", Event::OnBuffDead, "dead");
    RecordEvent("Test_BuffB", Event::OnParentBuffDead, "parent dead");
    server.SetTick(100);
    Entity* first = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    // These values differ from what a new buff starts with, so finding them on the second buff
    // shows that they were handed over.
    first->IBuff()->SetBuffFloatValue(0, 7.0f);
    first->IBuff()->SetBuffCompareUnit(spawner);
    BuffSetup childSetup = Setup();
    childSetup.parentBuff = first;
    Entity* child = Buffs().AddBuff(Proxy("Test_BuffB"), childSetup, false);
    Buffs().UpdatePendingBuffs();
    ASSERT_EQ(child->IBuff()->ParentBuff(), first);

    server.SetTick(200);
    Entity* second = Add("Test_BuffA");
    ASSERT_NE(second, nullptr);
    Buffs().UpdatePendingBuffs();
    // The order matters: the old buff dies and its child hears of it before the new buff starts.
    // An effect that both buffs share is thus ended before it begins again.
    EXPECT_EQ(events, (std::vector<std::string>{"started " + Id(first), "dead " + Id(first), "parent dead " + Id(child),
                                                "started " + Id(second)}));
    EXPECT_EQ(second->IBuff()->BuffFloatValue(0), 7.0f);
    EXPECT_EQ(second->IBuff()->BuffCompareUnit(), spawner);
    // The child was told that its parent died, yet it lives on under the winner, and the loser
    // keeps no link to it.
    EXPECT_EQ(child->IBuff()->ParentBuff(), second);
    EXPECT_TRUE(first->IBuff()->ChildBuffs().IsEmpty());
    // The first buff left its place in front of the child and the second joined at the end, so the
    // child now comes first.
    EXPECT_EQ(Entries(Buffs().ActiveBuffs()), (std::vector<Entity*>{child, second}));
    EXPECT_EQ(Entries(Buffs().DeadBuffs()), std::vector<Entity*>{first});
}

TEST_F(UnitBuffsTest, ALosingBuffIsRefusedWithTheCallbackAtOnceOrWhenItsDelayEnds)
{
    SetStacking("Test_BuffA", 1, Keep::PreferOldBuffs, true);
    RecordEvent("Test_BuffA", Event::OnBuffStarted, "started");
    RecordEvent("Test_BuffA", Event::OnBuffDead, "dead");
    RecordEvent("Test_BuffA", Event::OnFailedStartSamePendingBuff, "failed");
    server.SetTick(100);
    Entity* first = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    const int32_t buffCount = BuffCount();

    // A buff that would start at once is judged as it is added: the call returns null and no
    // entity remains.
    EXPECT_EQ(Add("Test_BuffA"), nullptr);
    EXPECT_EQ(BuffCount(), buffCount);
    // A delay postpones the judgement, so this buff is accepted although the limit is full. Added
    // at tick 100 with 0.3 seconds, it is due at tick 130: still waiting at 128, refused at 132.
    Entity* delayed = Add("Test_BuffA", 0.3f);
    ASSERT_NE(delayed, nullptr);
    server.SetTick(128);
    Buffs().UpdatePendingBuffs();
    EXPECT_EQ(Entries(Buffs().PendingBuffs()), std::vector<Entity*>{delayed});
    server.SetTick(132);
    Buffs().UpdatePendingBuffs();
    EXPECT_TRUE(Buffs().PendingBuffs().IsEmpty());
    // The refused buff was released at once instead of going through the dead list, since it had
    // never started.
    EXPECT_EQ(BuffCount(), buffCount);
    EXPECT_EQ(Entries(Buffs().ActiveBuffs()), std::vector<Entity*>{first});
    // Both failures name the first buff, the one that kept its place, not the one that was
    // refused. No second start and no death is logged.
    EXPECT_EQ(events, (std::vector<std::string>{"started " + Id(first), "failed " + Id(first), "failed " + Id(first)}));
}

TEST_F(UnitBuffsTest, TheSecondOfTwoBuffsReadyInOneUpdateIsJudgedAgainstTheFirst)
{
    for (const Keep keep : {Keep::PreferOldBuffs, Keep::PreferNewBuffs})
    {
        SCOPED_TRACE(ToString(keep));
        SetStacking("Test_BuffA", 1, keep);
        // Each pass needs a unit of its own, because the buffs of the first pass stay on theirs
        // and would count towards the limit. The clock is also set back to 300.
        Entity* unit = CreateUnit("Test_Plain", 0, 0);
        server.SetTick(300);
        // Due at tick 310, and the next one, added a tick later, at 311. At tick 320 both are
        // ready, so a single update has to take them in turn and count the first before it judges
        // the second.
        Entity* earlier = Add(unit, "Test_BuffA", 0.1f);
        server.SetTick(301);
        Entity* later = Add(unit, "Test_BuffA", 0.1f);
        ASSERT_NE(later, nullptr);
        server.SetTick(320);
        BuffsOf(unit).UpdatePendingBuffs();
        EXPECT_TRUE(BuffsOf(unit).PendingBuffs().IsEmpty());
        if (keep == Keep::PreferOldBuffs)
        {
            EXPECT_EQ(Entries(BuffsOf(unit).ActiveBuffs()), std::vector<Entity*>{earlier});
            // The refused buff never started, so it leaves no trace in the dead list. In the other
            // case the earlier buff did start and was replaced within the same call, so it is
            // found there.
            EXPECT_TRUE(BuffsOf(unit).DeadBuffs().IsEmpty());
        }
        else
        {
            EXPECT_EQ(Entries(BuffsOf(unit).ActiveBuffs()), std::vector<Entity*>{later});
            EXPECT_EQ(Entries(BuffsOf(unit).DeadBuffs()), std::vector<Entity*>{earlier});
        }
    }
}

TEST_F(UnitBuffsTest, PerPlayerStackingCountsEachPlayersBuffsApart)
{
    // With a limit of one for each player, the buffs of players 0 and 1 run side by side, and only
    // a second one from player 0 is refused.
    SetStacking("Test_BuffA", 1, Keep::PreferOldBuffs, false, BuffStackingOwnershipType::PerPlayer);
    Entity* ofPlayer0 = AddFromPlayer("Test_BuffA", 0);
    Entity* ofPlayer1 = AddFromPlayer("Test_BuffA", 1);
    ASSERT_NE(ofPlayer1, nullptr);
    Buffs().UpdatePendingBuffs();
    EXPECT_EQ(Entries(Buffs().ActiveBuffs()), (std::vector<Entity*>{ofPlayer0, ofPlayer1}));
    EXPECT_EQ(AddFromPlayer("Test_BuffA", 0), nullptr);

    // The same limit counted over all players: the buff from player 0 fills it for player 1 too.
    SetStacking("Test_BuffB", 1, Keep::PreferOldBuffs);
    AddFromPlayer("Test_BuffB", 0);
    Buffs().UpdatePendingBuffs();
    EXPECT_EQ(AddFromPlayer("Test_BuffB", 1), nullptr);
}

TEST_F(UnitBuffsTest, ADelayedBuffBecomesActiveAtTheFirstBuffStepAfterItsStart)
{
    server.SetTick(1000);
    Entity* buff = Add("Test_BuffA", 2.0f);
    // The buff is added at tick 1000 with 2.0 seconds, which makes it due at tick 1200. It is
    // still pending when the counter reads 1200, and the one tick run after that check has to
    // start it.
    while (server.GetTick() <= 1200)
    {
        EXPECT_TRUE(buff->IBuff()->IsPending()) << server.GetTick();
        RunTick(server);
    }
    EXPECT_TRUE(buff->IBuff()->IsActive());
    // 10.0 seconds at the time of adding plus the delay of 2.0.
    EXPECT_FLOAT_EQ(buff->IBuff()->StartTime(), 12.0f);
}

TEST_F(UnitBuffsTest, AnAbilityImmuneUnitNegatesAPendingBuffAndTellsItsOtherBuffs)
{
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::NegatedByAbilityImmunity);
    RecordEvent("Test_BuffA", Event::OnBuffStarted, "started");
    AddAction(EventGroup("Test_BuffC", Event::OnPendingBuffNegated), [this](const WorldActionParams& params) {
        events.push_back("negated " + Id(params.buff) + " by " + Id(params.target));
    });
    Entity* watcher = Add("Test_BuffC");
    Buffs().UpdatePendingBuffs();
    // Added only now, so that the watcher is already running when the unit becomes immune.
    owner->IUnit()->traits.AddDynamicTrait(UnitTrait::AbilityImmune);
    // Taken before the buff is added, so an equal count afterwards means that the negated entity
    // has been released again.
    const int32_t buffCount = BuffCount();

    Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    // The event runs on the buff already active, with the spawner of the negated buff as its
    // target. There is no "started" entry, so the negated buff ended without starting.
    EXPECT_EQ(events, std::vector<std::string>{"negated " + Id(watcher) + " by " + Id(spawner)});
    EXPECT_EQ(BuffCount(), buffCount);
    EXPECT_TRUE(Buffs().PendingBuffs().IsEmpty());
    EXPECT_EQ(Entries(Buffs().ActiveBuffs()), std::vector<Entity*>{watcher});
}

TEST_F(UnitBuffsTest, ANegativeBuffOnAHeroAsksForItsPlayersShopHistoryToBeCleared)
{
    Entity* player = server.Entities().FindPlayerAtIndex(0);
    ASSERT_NE(player, nullptr);
    EntityDefId heroDefId;
    heroDefId.SetName("Hero_Marrowind");
    {
        World::RandModifiableScope simulating(server);
        player->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }
    Entity* hero = player->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Negative);
    PlayerShopTransactionHistory& history = player->IPlayer()->shopTransactionHistory;
    // Two buffs that must not set the request come first: one on the hero without the negative
    // trait, and a negative one on a unit that is not the hero. Only both conditions together set
    // it.
    Add(hero, "Test_BuffB");
    BuffsOf(hero).UpdatePendingBuffs();
    Add(owner, "Test_BuffA");
    Buffs().UpdatePendingBuffs();
    EXPECT_FALSE(history.ShouldClearTransactions());
    Add(hero, "Test_BuffA");
    BuffsOf(hero).UpdatePendingBuffs();
    EXPECT_TRUE(history.ShouldClearTransactions());
}

TEST_F(UnitBuffsTest, ADeadUnitKeepsItsPendingBuffsUntilItsRespawnDiscardsThoseEndingWithIt)
{
    BuffDef("Test_BuffA").makeDeadOnOwnerMadeDead = true;
    RecordEvent("Test_BuffB", Event::OnCurrentSpawnerRespawn, "respawn");
    Entity* active = Add("Test_BuffA");
    Entity* survivor = Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    UnitDeath& death = owner->IUnit()->death;
    // Has to be set before the death, since the test itself brings the unit back further down.
    death.SetPostDeathBehavior(UnitPostDeathBehavior::RespawnExternally);
    {
        World::RandModifiableScope simulating(server);
        death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    // Both are added after the death. The updates that run meanwhile must neither start nor drop
    // them.
    Entity* ending = Add("Test_BuffA");
    Entity* waiting = Add("Test_BuffB");
    // The death is processed and the buff steps run while the unit is dead.
    for (int32_t i = 0; i < 6; ++i)
        RunTick(server);
    EXPECT_TRUE(active->IBuff()->IsDead());
    EXPECT_TRUE(survivor->IBuff()->IsActive());
    EXPECT_EQ(Entries(Buffs().PendingBuffs()), (std::vector<Entity*>{ending, waiting}));
    // Six ticks are 0.06 seconds, well short of the 0.5 second clean-up, so the dead buff is still
    // listed.
    EXPECT_EQ(Entries(Buffs().DeadBuffs()), std::vector<Entity*>{active});
    {
        World::RandModifiableScope simulating(server);
        death.MakeAliveAndRespawn(false, Basis());
    }
    // Respawning drops the pending buff whose kind ends with its owner, as it would have ended had
    // it been active, and keeps the other one.
    EXPECT_EQ(Entries(Buffs().PendingBuffs()), std::vector<Entity*>{waiting});
    // Only the survivor reacts to the respawn. The waiting buff is of the same kind but had not
    // started yet.
    EXPECT_EQ(events, std::vector<std::string>{"respawn " + Id(survivor)});
    Buffs().UpdatePendingBuffs();
    EXPECT_TRUE(waiting->IBuff()->IsActive());
}

TEST_F(UnitBuffsTest, ADeadBuffWaitsForItsCleanUpAndIsReleasedByTheFirstUpdateAfter)
{
    server.SetTick(300);
    Entity* buff = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    const int32_t buffCount = BuffCount();
    buff->IBuff()->MakeDead(false);
    Buffs().UpdateActiveAndDeadBuffs();
    EXPECT_TRUE(Buffs().ActiveBuffs().IsEmpty());
    EXPECT_EQ(Entries(Buffs().DeadBuffs()), std::vector<Entity*>{buff});
    // The buff died at tick 300, so 350 is exactly 0.5 seconds later and still too early: the
    // duration has to be exceeded, not just reached. Tick 351 is the first that releases it.
    server.SetTick(350);
    Buffs().UpdateActiveAndDeadBuffs();
    EXPECT_EQ(BuffCount(), buffCount);
    server.SetTick(351);
    Buffs().UpdateActiveAndDeadBuffs();
    EXPECT_TRUE(Buffs().DeadBuffs().IsEmpty());
    EXPECT_EQ(BuffCount(), buffCount - 1);
}

TEST_F(UnitBuffsTest, AUnitKilledWhenItOwnsNoBuffDiesOnceItsLastDeadBuffIsCleanedUp)
{
    IUnitDef& def = *owner->IUnit()->Def();
    // The flag is on only while the ward is created and goes off again at once. The death expected
    // below therefore depends on what the ward took from the definition at its creation.
    def.buffs.killWhenNoBuffsOwned = true;
    Entity* ward = CreateUnit("Test_Plain", -1, 0);
    def.buffs.killWhenNoBuffsOwned = false;
    Entity* buff = Add(ward, "Test_BuffA");
    for (int32_t i = 0; i < 6; ++i)
        RunTick(server);
    ASSERT_TRUE(buff->IBuff()->IsActive());
    buff->IBuff()->MakeDead(false);
    int32_t ticks = 0;
    // A dead buff still counts as owned, so the ward has to live through the whole clean-up. The
    // limit of 200 ticks keeps the loop from hanging if the buff is never released; the check
    // after the loop then fails.
    while (BuffsOf(ward).OwnsAnyBuff() && ticks++ < 200)
    {
        EXPECT_FALSE(ward->IUnit()->death.IsDead()) << server.GetTick();
        RunTick(server);
    }
    EXPECT_FALSE(BuffsOf(ward).OwnsAnyBuff());
    // The clean-up alone takes more than 50 ticks, so a smaller number would mean that the buff
    // was released too early.
    EXPECT_GT(ticks, 50);
    // No tick runs between the release and this check, so the ward dies in the same tick that
    // cleans up its last buff.
    EXPECT_TRUE(ward->IUnit()->death.IsDead());
    EXPECT_EQ(ward->IUnit()->death.GetDeathType(), DeathType::LifetimeExpired);
}

TEST_F(UnitBuffsTest, DynamicTotalsAddEveryValueOrEachKindsBestForTheBestOfTypes)
{
    SetValueOf("Test_Strike", WorldActionValueType::BuffModifier0, 0.2f);
    SetValueOf("Test_Blast", WorldActionValueType::BuffModifier0, 0.3f);
    SetValueOf("Test_Strike", WorldActionValueType::BuffModifier1, 0.1f);
    SetValueOf("Test_Strike", WorldActionValueType::BuffModifier2, -0.2f);
    SetValueOf("Test_Strike", WorldActionValueType::BuffModifier3, 4.0f);
    AddDynamicModifier("Test_BuffA", Dynamic::BestMaxMovementSpeedScalar, WorldActionValueType::BuffModifier0);
    AddDynamicModifier("Test_BuffA", Dynamic::MaxHitPointsAdditive, WorldActionValueType::BuffModifier3);
    AddDynamicModifier("Test_BuffB", Dynamic::BestMaxMovementSpeedScalar, WorldActionValueType::BuffModifier1);
    AddDynamicModifier("Test_BuffC", Dynamic::BestMaxMovementSpeedScalar, WorldActionValueType::BuffModifier2);
    AddDynamicModifier("Test_BuffC", Dynamic::MaxHitPointsAdditive, WorldActionValueType::BuffModifier2);
    Add("Test_BuffA");
    // The same kind as the buff before it but with another source ability, so its speed value is
    // 0.3 instead of 0.2.
    Buffs().AddBuff(Proxy("Test_BuffA"), Setup(0.0f, 0, "Test_Blast"), false);
    Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    // Only the strongest buff of each kind counts, and the kinds are then added up: the larger of
    // 0.2 and 0.3 for Test_BuffA plus 0.1 for Test_BuffB gives 0.4. Adding every value would give
    // 0.6.
    EXPECT_FLOAT_EQ(Buffs().DynamicFloatModifierTotal(Dynamic::BestMaxMovementSpeedScalar), 0.4f);
    // A plain additive type adds every buff. The one from Test_Strike brings 4.0, and the one from
    // Test_Blast, whose slot was not set here, adds nothing.
    EXPECT_FLOAT_EQ(Buffs().DynamicFloatModifierTotal(Dynamic::MaxHitPointsAdditive), 4.0f);

    Entity* other = CreateUnit("Test_Plain", 0, 0);
    Add(other, "Test_BuffC");
    BuffsOf(other).UpdatePendingBuffs();
    // The best value of a kind starts at zero, so a lone -0.2 cannot lower a best-of total. The
    // additive type below takes the same -0.2 as it is.
    EXPECT_EQ(BuffsOf(other).DynamicFloatModifierTotal(Dynamic::BestMaxMovementSpeedScalar), 0.0f);
    EXPECT_FLOAT_EQ(BuffsOf(other).DynamicFloatModifierTotal(Dynamic::MaxHitPointsAdditive), -0.2f);
    EXPECT_EQ(BuffsOf(other).DynamicFloatModifierTotal(Dynamic::PhysicalArmorAdditive), 0.0f);
}

TEST_F(UnitBuffsTest, ASixthKindOfABestOfTypeIsReportedAndLeftOut)
{
    SetValue(WorldActionValueType::BuffModifier4, 1.0f);
    for (const char* name : {"Test_BuffA", "Test_BuffB", "Test_BuffC", "Test_BuffD", "Test_BuffE", "Test_BuffF"})
    {
        AddDynamicModifier(name, Dynamic::BestMaxMovementSpeedAdditive, WorldActionValueType::BuffModifier4);
        Add(name);
    }
    {
        // Output of the update is caught separately, so the capture below holds only what the
        // query itself reports.
        OutputCapture capture;
        Buffs().UpdatePendingBuffs();
    }
    OutputCapture capture;
    // Six kinds bring 1.0 each but only five fit, so the total is 5.0. The report names
    // Test_BuffF, the last one added.
    EXPECT_FLOAT_EQ(Buffs().DynamicFloatModifierTotal(Dynamic::BestMaxMovementSpeedAdditive), 5.0f);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Warning: unit has too many buffs with UnitDynamicFloatModifierType, skipping "
                                       "adding buff.\n\nUnit:"),
              std::string::npos);
    EXPECT_NE(capture.Errors()[0].find("ModifierType:BestMaxMovementSpeedAdditive\nBuff:Test_BuffF:"),
              std::string::npos)
        << capture.Errors()[0];
}

TEST_F(UnitBuffsTest, TheResourceRestoreRatesReadTheDynamicTotals)
{
    SetValue(WorldActionValueType::BuffModifier0, 1.5f);
    // Both modifiers read the same slot, yet each type must reach its own field of the query.
    // Mixing the two would show as 3.0.
    AddDynamicModifier("Test_BuffA", Dynamic::ManaPointRestoreRateAdditive, WorldActionValueType::BuffModifier0);
    AddDynamicModifier("Test_BuffA", Dynamic::ManaPointRestoreRateForUIAdditive, WorldActionValueType::BuffModifier0);
    Entity* caster = CreateUnit("Test_TwoSets", 0, 0);
    Add(caster, "Test_BuffA");
    BuffsOf(caster).UpdatePendingBuffs();
    const PerLevelUnitValueQuery query = caster->IUnit()->abilities.RestoreRateQuery(AbilityResourceType::Mana);
    EXPECT_FLOAT_EQ(query.additiveFromDynamicBuffs, 1.5f);
    EXPECT_FLOAT_EQ(query.additiveValueFromUnitAttributesForUI, 1.5f);
}

TEST_F(UnitBuffsTest, ActiveBuffsJoinTheSubListsAndLeaveThemWhenTheyDie)
{
    const std::vector<std::pair<const char*, int32_t>> priorities = {
        {"Test_BuffA", 5}, {"Test_BuffB", 7}, {"Test_BuffC", 5}};
    for (const auto& [name, priority] : priorities)
    {
        BuffDef(name).onOwnerDeathWhenCannotDiePriority = priority;
        // The action does nothing; it only gives the kind something to run for this event.
        AddAction(EventGroup(name, Event::OnCurrentSpawnerDeathWhenCannotDie), [](const WorldActionParams&) {});
    }
    BuffDef("Test_BuffA").overrideShader.shaderType = UnitMeshShaderType::SI;
    BuffDef("Test_BuffB").childrenCauseVisibility = true;
    AddDynamicModifier("Test_BuffC", Dynamic::PhysicalArmorAdditive, WorldActionValueType::BuffModifier0);
    // A second modifier of the same type must not enter the buff twice: the list for this type is
    // expected to hold c once.
    AddDynamicModifier("Test_BuffC", Dynamic::PhysicalArmorAdditive, WorldActionValueType::BuffModifier1);
    Entity* a1 = Add("Test_BuffA");
    Entity* b = Add("Test_BuffB");
    Entity* a2 = Add("Test_BuffA");
    Entity* c = Add("Test_BuffC");
    Buffs().UpdatePendingBuffs();
    // The higher priority comes first, so b with 7 leads. Equal priorities keep the order in which
    // the buffs were added: a1, a2, c.
    EXPECT_EQ(Entries(Buffs().OnOwnerDeathWhenCannotDieBuffs()), (std::vector<Entity*>{b, a1, a2, c}));
    EXPECT_EQ(Entries(Buffs().OverrideShaderBuffs()), (std::vector<Entity*>{a1, a2}));
    EXPECT_EQ(Entries(Buffs().VisibilityChildrenBuffs()), std::vector<Entity*>{b});
    EXPECT_EQ(Entries(Buffs().ActiveBuffsWithDynamicModifier(Dynamic::PhysicalArmorAdditive)), std::vector<Entity*>{c});

    for (Entity* buff : {a1, b, c})
        buff->IBuff()->MakeDead(false);
    // The dead buffs have to leave all the lists here, while a2, of the same kind as a1, stays
    // where it was.
    Buffs().UpdateActiveAndDeadBuffs();
    EXPECT_EQ(Entries(Buffs().OnOwnerDeathWhenCannotDieBuffs()), std::vector<Entity*>{a2});
    EXPECT_EQ(Entries(Buffs().OverrideShaderBuffs()), std::vector<Entity*>{a2});
    EXPECT_TRUE(Buffs().VisibilityChildrenBuffs().IsEmpty());
    EXPECT_TRUE(Buffs().ActiveBuffsWithDynamicModifier(Dynamic::PhysicalArmorAdditive).IsEmpty());
}

TEST_F(UnitBuffsTest, ADyingBuffLeavesTheSubListsItJoinedAfterItsKindWasReadAgainWithoutThem)
{
    BuffDef("Test_BuffA").overrideShader.shaderType = UnitMeshShaderType::SI;
    BuffDef("Test_BuffA").childrenCauseVisibility = true;
    AddDynamicModifier("Test_BuffA", Dynamic::PhysicalArmorAdditive, WorldActionValueType::BuffModifier0);
    Entity* buff = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    ASSERT_EQ(Buffs().OverrideShaderBuffs().Count(), 1);

    // What a definition read again without those fields leaves.
    BuffDef("Test_BuffA").overrideShader.shaderType = UnitMeshShaderType::Invalid;
    BuffDef("Test_BuffA").childrenCauseVisibility = false;
    BuffDef("Test_BuffA").dynamicFloatModifiers.Clear();
    // The definition no longer says that this buff belongs in the lists. If leaving were decided
    // by the definition as it is now, a dead buff would stay behind in them, and its pointer would
    // dangle after the release.
    buff->IBuff()->MakeDead(false);
    Buffs().UpdateActiveAndDeadBuffs();
    EXPECT_TRUE(Buffs().ActiveBuffs().IsEmpty());
    EXPECT_TRUE(Buffs().OverrideShaderBuffs().IsEmpty());
    EXPECT_TRUE(Buffs().VisibilityChildrenBuffs().IsEmpty());
    EXPECT_TRUE(Buffs().ActiveBuffsWithDynamicModifier(Dynamic::PhysicalArmorAdditive).IsEmpty());
}

TEST_F(UnitBuffsTest, TheDuplicateQueryKeepsTheCandidateOfEachKeepType)
{
    // A limit of ten lets all four buffs live together. The query still counts them and names a
    // candidate although the limit is not reached.
    SetStacking("Test_BuffA", 10, Keep::PreferOldBuffs);
    std::vector<Entity*> buffs;
    // Levels and ages are mixed on purpose of the cases: index 0 is the oldest, 3 the newest, and
    // 1 and 2 share the lower level. Each keep type can thus be told apart by the index it picks.
    const std::vector<std::pair<int32_t, int32_t>> levelsAndTicks = {{1, 100}, {0, 200}, {0, 300}, {1, 400}};
    for (const auto& [level, tick] : levelsAndTicks)
    {
        server.SetTick(tick);
        buffs.push_back(Buffs().AddBuff(Proxy("Test_BuffA"), Setup(0.0f, level), false));
    }
    Buffs().UpdatePendingBuffs();
    ASSERT_EQ(Buffs().ActiveBuffs().Count(), 4);
    struct Case
    {
        Keep keep;
        const char* source;
        int32_t newLevel;
        int32_t candidate;
        bool newWins;
    };
    // Preferring higher levels and new buffs picks the oldest of the lowest level (1), and the new
    // buff wins a tie. Preferring old ones picks the newest of that level (2), and the new buff
    // needs a higher level. From a different source ability the newest buff (3) gives way even at
    // equal level. The plain types ignore levels: PreferNewBuffs gives up the oldest, and
    // PreferOldBuffs refuses even level 5.
    const std::vector<Case> cases = {
        {Keep::PreferHigherLevelNewBuffs, "Test_Strike", 0, 1, true},
        {Keep::PreferHigherLevelNewBuffs, "Test_Strike", -1, 1, false},
        {Keep::PreferHigherLevelOldBuffs, "Test_Strike", 0, 2, false},
        {Keep::PreferHigherLevelOldBuffs, "Test_Strike", 1, 2, true},
        {Keep::PreferHigherLevelOldBuffsOrDifferentSourceAbility, "Test_Strike", 0, 2, false},
        {Keep::PreferHigherLevelOldBuffsOrDifferentSourceAbility, "Test_Strike", 1, 2, true},
        {Keep::PreferHigherLevelOldBuffsOrDifferentSourceAbility, "Test_Blast", 0, 3, true},
        {Keep::PreferNewBuffs, "Test_Strike", 0, 0, true},
        {Keep::PreferOldBuffs, "Test_Strike", 5, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.keep)) + " " + c.source + " " + std::to_string(c.newLevel));
        BuffDef("Test_BuffA").buffStackingOverLimitKeepType = c.keep;
        const BuffDuplicateQuery query =
            Buffs().QueryDuplicates(nullptr, Proxy("Test_BuffA"), Proxy(c.source), c.newLevel, Ownership());
        EXPECT_EQ(query.count, 4);
        EXPECT_EQ(query.duplicateBuffToRemove, buffs[c.candidate]);
        EXPECT_EQ(query.duplicateIndex, c.candidate);
        EXPECT_EQ(query.newWins, c.newWins);
    }
}

TEST_F(UnitBuffsTest, TheDuplicateQueryAppliesEveryFilterOfTheKind)
{
    SetStacking("Test_BuffA", 10, Keep::PreferOldBuffs);
    Entity* plain = Add("Test_BuffA");
    Entity* valued = Add("Test_BuffA");
    Entity* other = Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    valued->IBuff()->SetBuffFloatValue(1, 3.0f);
    valued->IBuff()->SetBuffCompareUnit(spawner);
    IBuffDef& def = BuffDef("Test_BuffA");
    // Replaces the filters of the kind on each call, so no query inherits those of the one before.
    const auto query = [&](std::vector<BuffStackingFilterType> filters, const Entity* reference) {
        def.buffStackingFilters.Clear();
        for (BuffStackingFilterType filter : filters)
            def.buffStackingFilters.PushBack(filter);
        return Buffs().QueryDuplicates(reference, Proxy("Test_BuffA"), Proxy("Test_Strike"), 0, Ownership());
    };
    using Filter = BuffStackingFilterType;
    // Without filters every active buff counts, also the one of another kind.
    EXPECT_EQ(query({}, nullptr).count, 3);
    EXPECT_EQ(query({Filter::SameDefId}, nullptr).count, 2);
    // The reference buff is not left out of its own query: it is found as its own duplicate.
    EXPECT_EQ(query({Filter::SameDefId, Filter::SameBuffFloatValues}, valued).duplicateBuffToRemove, valued);
    // The plain buff and the one of Test_BuffB both have untouched values, so they match each
    // other across kinds.
    EXPECT_EQ(query({Filter::SameBuffFloatValues}, plain).count, 2);
    EXPECT_EQ(query({Filter::SameBuffCompareUnit}, valued).count, 1);
    BuffDef("Test_BuffA").buffStackingFilterTrait = BuffStackingFilterTrait::Cripple;
    BuffDef("Test_BuffB").buffStackingFilterTrait = BuffStackingFilterTrait::Cripple;
    EXPECT_EQ(query({Filter::SameFilterTrait}, nullptr).count, 3);
    EXPECT_EQ(other->IBuff()->IsActive(), true);
    {
        OutputCapture capture;
        // This filter compares with the state of a reference buff. Without one, each of the three
        // active buffs asserts once and does not count.
        EXPECT_EQ(query({Filter::SameBuffCompareUnit}, nullptr).count, 0);
        EXPECT_EQ(capture.Asserts().size(), 3u);
        EXPECT_NE(capture.Asserts()[0].find("stateReferenceBuff != NULL"), std::string::npos);
    }
    {
        OutputCapture capture;
        def.buffStackingOwnershipType = BuffStackingOwnershipType::Invalid;
        // An unknown ownership type is handled alike: one assert for each of the three buffs, and
        // none of them counts.
        EXPECT_EQ(query({}, nullptr).count, 0);
        EXPECT_EQ(capture.Asserts().size(), 3u);
    }
}

TEST_F(UnitBuffsTest, BuffsEndByTraitsByKindAndWithTheirSourceAbility)
{
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Negative);
    BuffDef("Test_BuffA").unitTraits.PushBack(UnitTrait::Stunned);
    BuffDef("Test_BuffB").buffTraits.PushBack(BuffTrait::Negative);
    Entity* stun = Add("Test_BuffA");
    Entity* negative = Add("Test_BuffB");
    Entity* plain = Add("Test_BuffC");
    Buffs().UpdatePendingBuffs();
    const BuffTrait buffTraits[] = {BuffTrait::Negative};
    const UnitTrait unitTraits[] = {UnitTrait::Stunned};
    // A buff has to match both lists. Test_BuffB has the negative trait but does not stun, so it
    // stays active.
    Buffs().MakeDeadBuffsWithTraits(buffTraits, 1, unitTraits, 1);
    EXPECT_TRUE(stun->IBuff()->IsDead());
    EXPECT_TRUE(negative->IBuff()->IsActive());
    Buffs().MakeDeadBuffsOfKind(Proxy("Test_BuffB"));
    EXPECT_TRUE(negative->IBuff()->IsDead());
    EXPECT_TRUE(plain->IBuff()->IsActive());

    Entity* caster = CreateUnit("Test_TwoSets", 0, 0);
    Entity* ability = caster->IUnit()->abilities.AbilityAt(1);
    BuffDef("Buff_Stun").makeDeadOnSourceAbilityDetached = true;
    BuffSetup setup = Setup();
    setup.sourceAbility = ability;
    // Both buffs come from the same ability, but only the kind flagged above ends when that
    // ability leaves its owner.
    Entity* linked = BuffsOf(caster).AddBuff(Proxy("Buff_Stun"), setup, false);
    Entity* unlinked = BuffsOf(caster).AddBuff(Proxy("Test_BuffC"), setup, false);
    BuffsOf(caster).UpdatePendingBuffs();
    setup.startDelay = 5.0f;
    BuffsOf(caster).AddBuff(Proxy("Buff_Stun"), setup, false);
    // Taken with the delayed buff already added. Detaching releases that pending buff at once,
    // while the active one is only made dead and keeps its entity, so the count falls by one and
    // not by two.
    const int32_t buffCount = BuffCount();
    ability->IAbility()->ClearOwnerUnit(caster);
    EXPECT_TRUE(linked->IBuff()->IsDead());
    EXPECT_TRUE(unlinked->IBuff()->IsActive());
    EXPECT_TRUE(BuffsOf(caster).PendingBuffs().IsEmpty());
    EXPECT_EQ(BuffCount(), buffCount - 1);
}

TEST_F(UnitBuffsTest, ReleasingEverythingEndsEveryBuffWithOrWithoutItsDeathEvents)
{
    RecordEvent("Test_BuffA", Event::OnBuffDead, "dead");
    for (const bool silent : {false, true})
    {
        SCOPED_TRACE(silent);
        events.clear();
        Entity* unit = CreateUnit("Test_Plain", 0, 0);
        const int32_t buffCount = BuffCount();
        Entity* active = Add(unit, "Test_BuffA");
        // Stored as text now, because the entity no longer exists once everything has been
        // released.
        const std::string activeId = Id(active);
        Entity* dead = Add(unit, "Test_BuffB");
        BuffsOf(unit).UpdatePendingBuffs();
        // The unit now has a buff in each state: active, dead and pending.
        Add(unit, "Test_BuffA", 3.0f);
        dead->IBuff()->MakeDead(false);
        BuffsOf(unit).UpdateActiveAndDeadBuffs();
        ASSERT_EQ(Entries(BuffsOf(unit).DeadBuffs()), std::vector<Entity*>{dead});
        BuffsOf(unit).ReleaseAllBuffs(silent);
        EXPECT_FALSE(BuffsOf(unit).OwnsAnyBuff());
        EXPECT_EQ(BuffCount(), buffCount);
        // Only the active buff logs its death. The pending one is of the same kind, but it never
        // started and goes without the event; a silent release skips the event for the active buff
        // as well.
        EXPECT_EQ(events, silent ? std::vector<std::string>() : std::vector<std::string>{"dead " + activeId});
    }
}

TEST_F(UnitBuffsTest, PendingAndActiveBuffsAnswerTheBuffQuestionsOfTargetConstraints)
{
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Snare);
    BuffDef("Test_BuffA").unitTraits.PushBack(UnitTrait::Rooted);
    TargetConstraint has(TargetConstraintType::HasBuff);
    has.hasBuff.buff.SetName("Test_BuffA");
    TargetConstraint lacks(TargetConstraintType::DoesNotHaveBuff);
    lacks.doesNotHaveBuff.buff.SetName("Test_BuffA");
    TargetConstraint withTraits(TargetConstraintType::HasBuffWithTraits);
    withTraits.hasBuffWithTraits.buffTraits.PushBack(BuffTrait::Snare);
    withTraits.hasBuffWithTraits.unitTraits.PushBack(UnitTrait::Rooted);
    WorldActionParams params;
    params.world = &server;
    const auto satisfied = [&](const TargetConstraint& constraint) {
        return constraint.IsSatisfied(params, owner, spawner).isSatisfied;
    };

    server.SetTick(100);
    Entity* buff = Add("Test_BuffA", 1.0f);
    EXPECT_TRUE(Buffs().HasPendingBuff(Proxy("Test_BuffA")));
    EXPECT_FALSE(Buffs().HasPendingBuff(Proxy("Test_BuffB")));
    EXPECT_EQ(Buffs().FindActiveBuff(Proxy("Test_BuffA")), nullptr);
    // A pending buff does not count for the constraints unless they ask for it. That is why the
    // opposite constraint holds here, and why both answers flip once the two flags are set.
    EXPECT_FALSE(satisfied(has));
    EXPECT_EQ(has.IsSatisfied(params, owner, spawner).inputFeedbackId, InputFeedbackId::TargetConstraintFailedHasBuffs);
    EXPECT_TRUE(satisfied(lacks));
    has.hasBuff.includePendingBuffs = true;
    lacks.doesNotHaveBuff.includePendingBuffs = true;
    EXPECT_TRUE(satisfied(has));
    EXPECT_FALSE(satisfied(lacks));
    // This constraint has no such flag set, so the traits of a pending buff do not satisfy it.
    EXPECT_FALSE(satisfied(withTraits));

    // The buff was due at tick 200, so the update at 250 starts it.
    server.SetTick(250);
    Buffs().UpdatePendingBuffs();
    EXPECT_EQ(Buffs().FindActiveBuff(Proxy("Test_BuffA")), buff);
    EXPECT_FALSE(Buffs().HasPendingBuff(Proxy("Test_BuffA")));
    has.hasBuff.includePendingBuffs = false;
    EXPECT_TRUE(satisfied(has));
    EXPECT_TRUE(satisfied(withTraits));
    // All the listed traits are required: the buff still has the snare trait but not this one.
    withTraits.hasBuffWithTraits.buffTraits.PushBack(BuffTrait::Positive);
    EXPECT_FALSE(satisfied(withTraits));

    buff->IBuff()->MakeDead(false);
    // A buff counts as gone as soon as it is made dead, before an update takes it off the active
    // list.
    EXPECT_EQ(Buffs().FindActiveBuff(Proxy("Test_BuffA")), nullptr);
    EXPECT_FALSE(satisfied(has));
}

TEST_F(UnitBuffsTest, ABuffThatKeepsApplyingItselfStopsAfterTheBoundedPassesWithAReport)
{
    // Each start adds another buff that is ready at once, so an update that ran until nothing was
    // pending would never return.
    AddAction(EventGroup("Test_BuffA", Event::OnBuffStarted), [this](const WorldActionParams&) { Add("Test_BuffA"); });
    Add("Test_BuffA");
    OutputCapture capture;
    Buffs().UpdatePendingBuffs();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("kept applying buffs that start at once"), std::string::npos);
    // Each pass starts the one buff added by the pass before it. When the passes run out, the buff
    // added last is still pending.
    EXPECT_EQ(Buffs().ActiveBuffs().Count(), UnitBuffs::kMaxPendingUpdatePassCount);
    EXPECT_EQ(Buffs().PendingBuffs().Count(), 1);
}

TEST_F(UnitBuffsTest, TheAbilityAsksTheBuffItWatchesAndItsOwnersBuffs)
{
    SetValue(WorldActionValueType::Duration0, 2.0f);
    RecordEvent("Test_BuffB", Event::OnAbilityUsed, "used");
    RecordEvent("Test_BuffB", Event::OnAbilityStarted, "started");
    server.SetTick(100);
    Entity* stun = Add("Buff_Stun");
    Entity* listener = Add("Test_BuffB");
    AbilityBuffLinks& links = GetAbilityBuffLinks();
    EXPECT_TRUE(stun->IBuff()->IsPending());
    // The calls go through the links that abilities use, not through the buff list, to show that
    // both reach the same buffs.
    links.UpdatePendingBuffs(*owner);
    EXPECT_TRUE(owner->IUnit()->traits.HasTrait(UnitTrait::Stunned));
    EXPECT_EQ(links.Owner(*stun), owner);
    EXPECT_FALSE(links.IsDead(*stun));

    server.SetTick(150);
    float timeSinceStart = 0.0f;
    float duration = 0.0f;
    ASSERT_TRUE(GetWatchedBuffTiming().QueryDuration(*stun, timeSinceStart, duration));
    // Started at tick 100 and asked at tick 150, which is half a second. The duration of 2.0 is
    // the value set at the top of the test.
    EXPECT_FLOAT_EQ(timeSinceStart, 0.5f);
    EXPECT_FLOAT_EQ(duration, 2.0f);
    // The listener has no duration, so the query reports failure instead of a time.
    EXPECT_FALSE(GetWatchedBuffTiming().QueryDuration(*listener, timeSinceStart, duration));

    Entity* caster = CreateUnit("Test_TwoSets", 0, 0);
    Entity* ability = caster->IUnit()->abilities.AbilityAt(1);
    links.TriggerAbilityStarted(*owner, *ability, spawner, Vector3());
    links.TriggerAbilityUsed(*owner, *ability);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + Id(listener), "used " + Id(listener)}));
    links.MakeDead(*stun);
    EXPECT_TRUE(links.IsDead(*stun));
    // The trait ends together with the buff, without waiting for an update.
    EXPECT_FALSE(owner->IUnit()->traits.HasTrait(UnitTrait::Stunned));
}

TEST_F(UnitBuffsTest, TheStateRoundTripsWithItsChecksum)
{
    SetValue(WorldActionValueType::BuffModifier0, 2.0f);
    AddDynamicModifier("Test_BuffA", Dynamic::MagicArmorAdditive, WorldActionValueType::BuffModifier0);
    BuffDef("Test_BuffB").childrenCauseVisibility = true;
    server.SetTick(100);
    Entity* active = Add("Test_BuffA");
    Entity* visible = Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    // By the time of the copy there is a buff in each of the three lists, two sub-lists are filled
    // and an earner is set, so no part of the state is compared while empty.
    Entity* dead = Add("Test_BuffC");
    Buffs().UpdatePendingBuffs();
    dead->IBuff()->MakeDead(false);
    Buffs().UpdateActiveAndDeadBuffs();
    Entity* pending = Add("Test_BuffA", 4.0f);
    Buffs().SetOverrideDeathRewardEarner(spawner);

    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    EXPECT_TRUE(readResult.IsClean()) << testing::PrintToString(readResult.errors);
    const Entity* readOwner = client.Entities().FindEntity(owner->GetId(), EntityType::Unit);
    ASSERT_NE(readOwner, nullptr);
    const UnitBuffs& read = readOwner->IUnit()->buffs;
    // The client has entities of its own, so pointers cannot be compared across the worlds; ids
    // can.
    const auto ids = [](const EntityList& list) {
        std::vector<int32_t> result;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            result.push_back((*i)->GetId());
        return result;
    };
    EXPECT_EQ(ids(read.ActiveBuffs()), (std::vector<int32_t>{active->GetId(), visible->GetId()}));
    EXPECT_EQ(ids(read.PendingBuffs()), std::vector<int32_t>{pending->GetId()});
    EXPECT_EQ(ids(read.DeadBuffs()), std::vector<int32_t>{dead->GetId()});
    EXPECT_EQ(ids(read.ActiveBuffsWithDynamicModifier(Dynamic::MagicArmorAdditive)),
              std::vector<int32_t>{active->GetId()});
    EXPECT_EQ(ids(read.VisibilityChildrenBuffs()), std::vector<int32_t>{visible->GetId()});
    ASSERT_NE(read.OverrideDeathRewardEarner(), nullptr);
    EXPECT_EQ(read.OverrideDeathRewardEarner()->GetId(), spawner->GetId());
    int32_t written = 0;
    int32_t reread = 0;
    Buffs().GetChecksum(written);
    read.GetChecksum(reread);
    EXPECT_EQ(written, reread);
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    // The total is worked out from the list of buffs with this modifier, so it also shows that the
    // list is usable after reading.
    EXPECT_FLOAT_EQ(read.DynamicFloatModifierTotal(Dynamic::MagicArmorAdditive), 2.0f);

    // Every list and the earner count.
    Buffs().SetOverrideDeathRewardEarner(nullptr);
    int32_t withoutEarner = 0;
    Buffs().GetChecksum(withoutEarner);
    EXPECT_NE(withoutEarner, written);
    // Moves one buff from the active to the dead list, which has to show in the checksum too.
    visible->IBuff()->MakeDead(false);
    Buffs().UpdateActiveAndDeadBuffs();
    int32_t afterDeath = 0;
    Buffs().GetChecksum(afterDeath);
    EXPECT_NE(afterDeath, withoutEarner);
}

TEST_F(UnitBuffsTest, AStateWhoseListsNameOtherEntitiesIsReadWithoutThem)
{
    Entity* buff = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    Buffs().SetOverrideDeathRewardEarner(spawner);
    Entity* pending = Add("Test_BuffA", 5.0f);
    Entity* otherBuff = Add(spawner, "Test_BuffB");
    BuffsOf(spawner).UpdatePendingBuffs();
    const bool isRead = CopyStateToClient(
        [&](std::string& text) {
            // The spawner also has one active buff, so this relies on the owner's state coming
            // first in the text.
            size_t at = text.find("activeBuffs 1");
            // Each search goes on from the last replacement, so the calls have to follow the order
            // in the text: active, pending, earner. A failed assertion leaves only this lambda,
            // before the text is changed, and the test is still marked as failed.
            const auto replaceNext = [&text, &at](const std::string& from, const std::string& to) {
                at = text.find(from, at);
                ASSERT_NE(at, std::string::npos) << from;
                text.replace(at, from.size(), to);
            };
            // The owner's lists: a unit where a buff belongs, another unit's buff, a buff as the earner.
            replaceNext("id " + Id(buff), "id " + Id(spawner));
            replaceNext("id " + Id(pending), "id " + Id(otherBuff));
            replaceNext("overrideDeathRewardEarnerUnit " + Id(spawner),
                        "overrideDeathRewardEarnerUnit " + Id(otherBuff));
        },
        false);
    ASSERT_TRUE(isRead) << testing::PrintToString(readResult.errors);
    Entity* readOwner = client.Entities().FindEntity(owner->GetId(), EntityType::Unit);
    ASSERT_NE(readOwner, nullptr);
    UnitBuffs& read = readOwner->IUnit()->buffs;
    OutputCapture capture;
    // Three references were replaced, and this call has to report and drop each one, leaving the
    // lists empty and no earner.
    read.RestoreNonArchivableState();
    EXPECT_TRUE(read.ActiveBuffs().IsEmpty());
    EXPECT_TRUE(read.PendingBuffs().IsEmpty());
    EXPECT_EQ(read.OverrideDeathRewardEarner(), nullptr);
    EXPECT_EQ(capture.Errors().size(), 3u) << testing::PrintToString(capture.Errors());
}

TEST_F(UnitBuffsTest, TwoWorldsApplyingTheSameBuffsStayEqualTickByTick)
{
    SetValue(WorldActionValueType::BuffModifier0, 0.25f);
    SetValue(WorldActionValueType::Duration0, 1.0f);
    AddDynamicModifier("Test_BuffA", Dynamic::BestMaxMovementSpeedScalar, WorldActionValueType::BuffModifier0);
    SetStacking("Test_BuffA", 1, Keep::PreferNewBuffs);
    // The client makes the units the server made for every test.
    CreateUnit(client, "Test_Plain", 0, 0);
    CreateUnit(client, "Test_Plain", -1, 1);
    std::vector<Entity*> units;
    for (World* world : {&server, &client})
        units.push_back(CreateUnit(*world, "Test_Plain", 0, 0));
    for (int32_t tick = 0; tick < 240; ++tick)
    {
        for (size_t i = 0; i < units.size(); ++i)
        {
            World& world = i == 0 ? server : client;
            UnitBuffs& buffs = BuffsOf(units[i]);
            // Made afresh for each world and tick, so a delay set below does not carry over. It
            // names the owner by player index, because a unit pointer would belong to only one of
            // the worlds.
            BuffSetup setup;
            setup.ownership = Ownership(0, 0);
            setup.proxySourceAbility = Proxy("Test_Strike");
            setup.level = 0;
            if (tick % 40 == 5)
                buffs.AddBuff(Proxy("Test_BuffA"), setup, false);
            if (tick % 60 == 7)
            {
                setup.startDelay = 0.3f;
                buffs.AddBuff(Proxy("Buff_Slow"), setup, false);
                buffs.AddBuff(Proxy("Buff_Stun"), setup, false);
            }
            if (tick % 90 == 50 && buffs.FindActiveBuff(Proxy("Buff_Stun")) != nullptr)
                buffs.MakeDeadBuffsOfKind(Proxy("Buff_Stun"));
            RunTick(world);
        }
        // Compared after both worlds have run the tick; stopping at once shows the first tick at
        // which they part.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << tick;
    }
    // Test_BuffA is added at ticks 5, 45, 85 and so on up to 205, and with a limit of one each new
    // buff replaces the last, so one remains.
    EXPECT_EQ(BuffsOf(units[0]).ActiveBuffsWithDynamicModifier(Dynamic::BestMaxMovementSpeedScalar).Count(), 1);
    // The replacement at tick 205 leaves a dead buff that waits 50 ticks for its clean-up, longer
    // than the loop still runs.
    EXPECT_FALSE(BuffsOf(units[0]).DeadBuffs().IsEmpty());
    // The last slowing buff is added at tick 187 with a delay of 30 ticks, so it starts around 217
    // and is still active when the loop ends.
    EXPECT_EQ(BuffsOf(units[0]).FindActiveBuff(Proxy("Buff_Slow"))->IBuff()->Def().HasUnitTrait(UnitTrait::Slowed),
              true);
}
