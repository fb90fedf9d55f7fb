/*
 * Drives a combat log with recording listeners and checks who hears an event, in which order, and
 * what an event holds before anything is filled in. The fixture's listeners append to one shared
 * list, so the order of its strings is the order of the calls across listeners. One test goes
 * through the log the world owns; two build a log of their own on that world, and such a log must
 * have its listeners removed before it is destroyed. Refusals show as the text of the failed
 * assert, which an output capture collects.
 */
#include "Game/World/CombatLog/WorldCombatLog.h"

#include "Game/Entity/Entity.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/World.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Records "name:kind" for each event heard, into a log shared by several listeners.
class WorldCombatLogRecordingListener : public WorldCombatLogListener
{
public:
    WorldCombatLogRecordingListener(const char* name, Strings& heard)
        : name(name)
        , heard(heard)
    {
    }

    void OnCombatLogEvent(const WorldCombatLogEvent& event) override
    {
        heard.push_back(name + ":" + ToString(event._kind));
    }

    std::string name;
    Strings& heard;
};

class WorldCombatLogTest : public FenUnitWorld
{
protected:
    // Declared first, so it is built before the listeners that hold a reference to it and
    // destroyed after them.
    Strings heard;
    WorldCombatLogRecordingListener first{"first", heard};
    WorldCombatLogRecordingListener second{"second", heard};
    WorldCombatLogRecordingListener third{"third", heard};
    WorldCombatLogRecordingListener fourth{"fourth", heard};
    WorldCombatLogRecordingListener fifth{"fifth", heard};
};
} // namespace

TEST_F(WorldCombatLogTest, EveryListenerHearsEachEventAtOnceInTheOrderAdded)
{
    WorldCombatLog& log = world.CombatLog();
    ASSERT_EQ(log.GetWorld(), &world);
    // Added against the order of declaration, so "second" before "first" below can only come from
    // the order of adding.
    log.AddCallback(&second);
    log.AddCallback(&first);
    Entity* unit = CreateUnit("Minion_Fenguard");

    log.Notify(WorldCombatLogEvent(CombatLogEventKind::Damage, unit));
    EXPECT_EQ(heard, (Strings{"second:Damage", "first:Damage"})) << "heard before Notify returns";
    log.RemoveCallback(&second);
    log.Notify(WorldCombatLogEvent(CombatLogEventKind::Death, unit));
    EXPECT_EQ(heard, (Strings{"second:Damage", "first:Damage", "first:Death"}));
    log.RemoveCallback(&first);
    EXPECT_EQ(log.CallbackCount(), 1) << "the world's statistics stay";
}

TEST_F(WorldCombatLogTest, AFifthListenerOrOneAddedTwiceIsRefused)
{
    // A log of the test's own starts empty, unlike the world's, so these four listeners fill it
    // exactly.
    WorldCombatLog log(&world);
    for (WorldCombatLogRecordingListener* listener : {&first, &second, &third, &fourth})
        log.AddCallback(listener);
    {
        OutputCapture capture;
        log.AddCallback(&fifth);
        log.AddCallback(&first);
        // The fifth fails for want of room. The first is reported as a duplicate although the log
        // is full, so the search for a duplicate comes before the test for room.
        EXPECT_EQ(capture.Asserts(), (Strings{"CanPushBack()", "Find(newElement) == End()"}));
    }
    log.Notify(WorldCombatLogEvent(CombatLogEventKind::Heal, nullptr));
    EXPECT_EQ(heard, (Strings{"first:Heal", "second:Heal", "third:Heal", "fourth:Heal"}));

    // After a removal the next one is taken, a second time still refused.
    log.RemoveCallback(&fourth);
    {
        OutputCapture capture;
        log.AddCallback(&second);
        log.AddCallback(&fifth);
        // Three listeners are held here: the second is refused as a duplicate and the fifth takes
        // the free place without a report, hence a single assert.
        EXPECT_EQ(capture.Asserts(), Strings{"Find(newElement) == End()"});
    }
    // The destructor asserts that no callback is left, so the four now held are taken out; the
    // fourth listener went earlier.
    for (WorldCombatLogRecordingListener* listener : {&first, &second, &third, &fifth})
        log.RemoveCallback(listener);
}

TEST_F(WorldCombatLogTest, ALogDestroyedWithAListenerReportsIt)
{
    // Lives outside the inner block, so it is still collecting when the log's destructor runs at
    // the closing brace.
    OutputCapture capture;
    {
        WorldCombatLog log(&world);
        log.AddCallback(&first);
    }
    EXPECT_EQ(capture.Asserts(), Strings{"_callbacks.Count() == 0"});
}

TEST_F(WorldCombatLogTest, AnEventStartsAtItsTargetsWorldTimeWithNothingFilled)
{
    Entity* unit = CreateUnit("Minion_Fenguard");
    // Set before the event is built, because the constructor reads the time: 1234 ticks of 0.01 s
    // make 12.34 s.
    world.SetTick(1234);
    const WorldCombatLogEvent event(CombatLogEventKind::LevelGained, unit);
    EXPECT_EQ(event._kind, CombatLogEventKind::LevelGained);
    EXPECT_EQ(event._target, unit);
    // The world's time goes through a 32-bit float, as every simulation timer's.
    EXPECT_EQ(event._time, static_cast<float>(1234) * 0.01f);
    EXPECT_EQ(event._source, nullptr);
    EXPECT_EQ(event._sourcePlayer, nullptr);
    EXPECT_EQ(event._damageInfo, nullptr);
    EXPECT_EQ(event._damageDealt, 0.0f);
    EXPECT_EQ(event._damageBlocked, 0.0f);
    EXPECT_EQ(event._healAmount, 0.0f);
    EXPECT_EQ(event._overHealAmount, 0.0f);
    EXPECT_EQ(event._healContext, HealContext::Invalid);
    EXPECT_EQ(event._proxyRootTriggerEventAbility, nullptr);
    EXPECT_EQ(event._proxyAbilityUsed, nullptr);
    EXPECT_EQ(event._deathType, DeathType::Invalid);
    EXPECT_EQ(event._buff, nullptr);
    EXPECT_FALSE(event._countsForStatistics);
    EXPECT_EQ(event._level, -1);
    EXPECT_EQ(event._item, nullptr);
    EXPECT_EQ(event._value, 0.0f);

    EXPECT_EQ(WorldCombatLogEvent(CombatLogEventKind::Heal, nullptr)._time, 0.0f) << "no target, no world";
}
