// A game slot leaves the registry it joined when it goes: the slots of an owner leave in reverse as
// the owner goes (also when the test that made them fails midway), a slot that stopped watching
// leaves nothing twice, and a registry that is no longer the program's is not touched.
#include "Game/Core/GameSlot.h"

#include "Game/Core/GameSlots.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A registry that notes the slots it loses, by the name each had when it joined (a slot that is
// going is no longer of its own class).
class GameSlotRemovals : public GameSlots
{
public:
    void AddSlot(GameSlot* slot) override;
    void RemoveSlot(GameSlot* slot) override;

    std::map<GameSlot*, std::string> names;
    Strings removed;
};

class NamedGameSlot final : public GameSlot
{
public:
    explicit NamedGameSlot(const char* name_)
        : name(name_)
    {
        WatchSignals({GameSignalType::GameOver});
    }
    void OnSignal(const GameSignal&) override {}

    const char* name;
};

void GameSlotRemovals::AddSlot(GameSlot* slot)
{
    names[slot] = static_cast<NamedGameSlot*>(slot)->name;
    GameSlots::AddSlot(slot);
}

void GameSlotRemovals::RemoveSlot(GameSlot* slot)
{
    removed.push_back(names[slot]);
    GameSlots::RemoveSlot(slot);
}

// An owner of three slots, made in order.
struct GameSlotOwner
{
    NamedGameSlot a{"a"};
    NamedGameSlot b{"b"};
    NamedGameSlot c{"c"};
};

GameSlotRemovals* gameSlotMidway = nullptr;

void OwnGameSlotsThenFail()
{
    GameSlotOwner owner;
    ASSERT_EQ(gameSlotMidway->GetSlots(GameSignalType::GameOver).Count(), 0) << "fails here on purpose";
}
} // namespace

TEST(GameSlotTest, AnOwnersSlotsLeaveTheRegistryInReverseAsTheOwnerGoes)
{
    OutputCapture output;
    GameSlotRemovals slots;
    const ScopedGlobal<GameSlots> program(g_gameSlots, &slots);
    {
        GameSlotOwner owner;
        EXPECT_EQ(slots.GetSlots(GameSignalType::GameOver).Count(), 3);
        EXPECT_TRUE(owner.a.IsInGameSlots());
    }
    EXPECT_EQ(slots.removed, (Strings{"c", "b", "a"}));
    EXPECT_EQ(slots.GetSlots(GameSignalType::GameOver).Count(), 0);
    EXPECT_TRUE(output.IsClean());
}

TEST(GameSlotTest, AFailureMidwayStillTakesEverySlotOut)
{
    OutputCapture output;
    GameSlotRemovals slots;
    const ScopedGlobal<GameSlots> program(g_gameSlots, &slots);
    const ScopedGlobal<GameSlotRemovals> current(gameSlotMidway, &slots);
    EXPECT_FATAL_FAILURE(OwnGameSlotsThenFail(), "fails here on purpose");
    EXPECT_EQ(slots.removed, (Strings{"c", "b", "a"}));
    EXPECT_TRUE(output.IsClean());
}

TEST(GameSlotTest, ASlotThatStoppedOrWhoseRegistryIsNoLongerTheProgramsLeavesNothingMore)
{
    OutputCapture output;
    GameSlotRemovals slots;
    {
        const ScopedGlobal<GameSlots> program(g_gameSlots, &slots);
        NamedGameSlot stopped("stopped");
        stopped.StopWatchingSignals();
        EXPECT_FALSE(stopped.IsInGameSlots());
    }
    EXPECT_EQ(slots.removed, (Strings{"stopped"})) << "once";
    {
        GameSlots earlier;
        std::unique_ptr<NamedGameSlot> left;
        {
            const ScopedGlobal<GameSlots> program(g_gameSlots, &earlier);
            left = std::make_unique<NamedGameSlot>("left");
        }
        earlier.RemoveSlot(left.get());
        const ScopedGlobal<GameSlots> later(g_gameSlots, &slots);
        left.reset();
    }
    EXPECT_EQ(slots.removed, (Strings{"stopped"})) << "the program's registry never had it";
    EXPECT_TRUE(output.IsClean());
}
