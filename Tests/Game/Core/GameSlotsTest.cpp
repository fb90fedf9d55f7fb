/*
 * Runs a signal registry through a table of scenarios and compares two records with the expected
 * ones: the order in which slots were called, and the assertion texts reported. Each row's
 * function gets a scene of its own, adds slots that write their names to the scene's shared log,
 * and sends signals; one parameterised test body does the comparing. A reaction hung on a slot
 * lets a row send again or change the registry in the middle of a delivery. Separate tests cover a
 * registry destroyed with a slot still in it and the names of signal numbers.
 */
#include "Game/Core/GameSlots.h"

#include "Game/Core/GameSlot.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr GameSignalType kGameSlotsA = GameSignalType::LobbyChanged;
constexpr GameSignalType kGameSlotsB = GameSignalType::GameOver;

// Notes its name in the log on every signal, then does its reaction.
class GameSlotsTestSlot final : public GameSlot
{
public:
    GameSlotsTestSlot(std::string slotName, std::vector<std::string>& slotLog)
        : name(std::move(slotName))
        , log(slotLog)
    {
    }

    void OnSignal(const GameSignal& signal) override
    {
        // The name goes in before the reaction runs, so whatever a nested send logs comes after
        // its sender.
        log.push_back(name);
        // Calling an empty std::function throws, and most slots here have no reaction.
        if (reaction)
            reaction(signal);
    }

    std::string name;
    // A reference, so that slots share one log and the order across slots can be seen. The vector
    // must outlive the slot.
    std::vector<std::string>& log;
    std::function<void(const GameSignal&)> reaction;
};

// A registry installed as g_gameSlots, and slots that are taken out of it at the end.
class GameSlotsScene
{
public:
    GameSlotsScene()
        : previous(g_gameSlots)
    {
        // The members are already built when this body runs, so the global points at a complete
        // registry, and previous holds the earlier value.
        g_gameSlots = &registry;
    }

    ~GameSlotsScene()
    {
        for (const std::unique_ptr<GameSlotsTestSlot>& slot : slots)
        {
            // A row may have removed a slot already, and removing it again would be reported as an
            // assertion.
            if (IsRegistered(slot.get()))
                registry.RemoveSlot(slot.get());
        }
        g_gameSlots = previous;
    }

    GameSlotsScene(const GameSlotsScene&) = delete;
    GameSlotsScene& operator=(const GameSlotsScene&) = delete;

    // A slot watching types and registered.
    GameSlotsTestSlot& Add(const std::string& name, std::initializer_list<GameSignalType> types)
    {
        GameSlotsTestSlot& slot = Make(name);
        // Nothing here calls AddSlot, yet the rows expect delivery: watching registers the slot
        // through g_gameSlots, which is why the scene installs its own registry first.
        slot.WatchSignals(types);
        return slot;
    }

    // A slot that is not registered yet.
    GameSlotsTestSlot& Make(const std::string& name)
    {
        // Each slot has its own heap allocation, so the pointers in the registry and the
        // references held by rows stay valid when this vector grows.
        slots.push_back(std::make_unique<GameSlotsTestSlot>(name, log));
        return *slots.back();
    }

    bool IsRegistered(GameSlot* slot) const
    {
        // A slot can stand in the lists of several types, so one list without it proves nothing.
        for (int32_t i = 0; i < kGameSignalTypeCount; ++i)
        {
            if (registry.GetSlots(static_cast<GameSignalType>(i)).Contains(slot))
                return true;
        }
        return false;
    }

    void Send(GameSignalType type) { registry.SendSignal(GameSignal(type)); }

    // Declared before the slots and so destroyed after them, once the destructor has emptied it.
    GameSlots registry;
    std::vector<std::unique_ptr<GameSlotsTestSlot>> slots;
    std::vector<std::string> log;

private:
    GameSlots* previous;
};

// One row of the table. Both lists are compared whole, so an empty one means that nothing may be
// delivered or reported.
struct GameSlotsCase
{
    const char* name;
    std::function<void(GameSlotsScene&)> run;
    std::vector<std::string> delivered;
    std::vector<std::string> asserts;
};

class GameSlotsTest : public testing::TestWithParam<GameSlotsCase>
{
};

// Rows rely on the order here: scene.slots[0], [1] and [2] are "a", "b" and "c".
void AddThreeWatchersOfA(GameSlotsScene& scene)
{
    scene.Add("a", {kGameSlotsA});
    scene.Add("b", {kGameSlotsA});
    scene.Add("c", {kGameSlotsA});
}

std::vector<GameSlotsCase> GameSlotsCases()
{
    return {
        {"InRegistrationOrder",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             scene.Send(kGameSlotsA);
         },
         {"a", "b", "c"},
         {}},
        {"NobodyWatches",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             scene.Send(kGameSlotsB);
         },
         {},
         {}},
        {"RemovedAndAddedAgainGoesLast",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             scene.registry.RemoveSlot(scene.slots[0].get());
             // The slot kept its watched types while it was out, so AddSlot alone brings it back,
             // now at the end of the list.
             scene.registry.AddSlot(scene.slots[0].get());
             scene.Send(kGameSlotsA);
         },
         {"b", "c", "a"},
         {}},
        {"RemovalLeavesEveryTypeAndKeepsTheOthersOrder",
         [](GameSlotsScene& scene) {
             scene.Add("a", {kGameSlotsA, kGameSlotsB});
             scene.Add("b", {kGameSlotsB, kGameSlotsA});
             scene.Add("c", {kGameSlotsB});
             // Before this, A lists a, b and B lists a, b, c. Afterwards A gives "b" and B gives
             // "b", "c".
             scene.registry.RemoveSlot(scene.slots[0].get());
             scene.Send(kGameSlotsA);
             scene.Send(kGameSlotsB);
         },
         {"b", "b", "c"},
         {}},
        {"NestedSendIsDeliveredAtOnce",
         [](GameSlotsScene& scene) {
             // The inner send finishes before the outer one goes on, so "b" is logged ahead of
             // "c", although "c" watches the type sent first.
             scene.Add("a", {kGameSlotsA}).reaction = [&scene](const GameSignal&) { scene.Send(kGameSlotsB); };
             scene.Add("b", {kGameSlotsB});
             scene.Add("c", {kGameSlotsA});
             scene.Send(kGameSlotsA);
         },
         {"a", "b", "c"},
         {}},
        {"AddedDuringTheSendIsReached",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             GameSlotsTestSlot& late = scene.Make("late");
             // The new slot joins the end of the list being walked, and the walk must still get to
             // it. The count check keeps a repeated signal from watching the same type twice,
             // which would be reported.
             scene.slots[0]->reaction = [&late](const GameSignal&) {
                 if (late.GetWatchedSignals().Count() == 0)
                     late.WatchSignals({kGameSlotsA});
             };
             scene.Send(kGameSlotsA);
         },
         {"a", "b", "c", "late"},
         {}},
        {"RemovedDuringTheSendIsNotCalled",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             scene.slots[0]->reaction = [&scene](const GameSignal&) {
                 scene.registry.RemoveSlot(scene.slots[1].get());
             };
             scene.Send(kGameSlotsA);
         },
         {"a", "c"},
         {}},
        {"ASlotRemovingItselfSkipsNoOther",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             // Once "b" leaves position 1, "c" moves into it, and the walk must not step over it.
             // The second send shows that "b" stays out.
             scene.slots[1]->reaction = [&scene](const GameSignal&) {
                 scene.registry.RemoveSlot(scene.slots[1].get());
             };
             scene.Send(kGameSlotsA);
             scene.Send(kGameSlotsA);
         },
         {"a", "b", "c", "a", "c"},
         {}},
        {"ASixtyFifthSlotIsRefused",
         [](GameSlotsScene& scene) {
             // The loop runs one past the limit. Only the last slot is named "late", so its
             // absence from the log shows which one was refused.
             for (int32_t i = 0; i < GameSlots::kMaxSlotsPerSignal + 1; ++i)
                 scene.Add(i == GameSlots::kMaxSlotsPerSignal ? "late" : "s", {kGameSlotsA});
             scene.Send(kGameSlotsA);
         },
         std::vector<std::string>(GameSlots::kMaxSlotsPerSignal, "s"),
         {"CanPushBack()"}},
        {"ATwentyFirstTypeIsRefused",
         [](GameSlotsScene& scene) {
             const auto type = [](int32_t i) { return static_cast<GameSignalType>(i); };
             scene.Add("a", {type(0),  type(1),  type(2),  type(3),  type(4),  type(5),  type(6),
                             type(7),  type(8),  type(9),  type(10), type(11), type(12), type(13),
                             type(14), type(15), type(16), type(17), type(18), type(19), type(20)});
             // Registered once for each of its first twenty types only.
             scene.Send(static_cast<GameSignalType>(GameSlot::kMaxWatchedSignalCount - 1));
             // The types are listed by number, so type 19 is the twentieth and type 20 the first
             // refused. The single "a" comes from the send above; this one reaches nobody.
             scene.Send(static_cast<GameSignalType>(GameSlot::kMaxWatchedSignalCount));
         },
         {"a"},
         {"CanPushBack()"}},
        {"ATypeWatchedTwiceIsWatchedOnce",
         [](GameSlotsScene& scene) {
             scene.Add("a", {kGameSlotsA, kGameSlotsA});
             scene.Send(kGameSlotsA);
         },
         {"a"},
         {"Find(newElement) == End()"}},
        {"ASlotAddedTwiceIsRegisteredOnce",
         [](GameSlotsScene& scene) {
             // Add has registered the slot already, so this AddSlot is the second registration.
             scene.registry.AddSlot(&scene.Add("a", {kGameSlotsA}));
             scene.Send(kGameSlotsA);
         },
         {"a"},
         {"Find(newElement) == End()"}},
        {"RemovingASlotNotRegisteredIsReported",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             scene.registry.RemoveSlot(scene.slots[0].get());
             scene.registry.RemoveSlot(scene.slots[0].get());
             scene.Send(kGameSlotsA);
         },
         {"b", "c"},
         {"i != End()"}},
        {"ASlotWatchingNothingIsNotRegistered",
         [](GameSlotsScene& scene) { scene.registry.AddSlot(&scene.Make("a")); },
         {},
         {"slot->GetWatchedSignals().Count() > 0"}},
        {"ATypeOutOfRangeIsReported",
         [](GameSlotsScene& scene) {
             AddThreeWatchersOfA(scene);
             // The count is one past the last valid type, the smallest value that is out of range
             // at the top.
             scene.Send(static_cast<GameSignalType>(kGameSignalTypeCount));
         },
         {},
         {"IsIndexValid(i)"}},
    };
}

// GoogleTest wants names of letters, digits and underscores, unique within the suite, so the row
// names are written as one word.
std::string GameSlotsCaseName(const testing::TestParamInfo<GameSlotsCase>& info)
{
    return info.param.name;
}
}

TEST_P(GameSlotsTest, SignalsReachTheirWatchers)
{
    const GameSlotsCase& c = GetParam();
    // Declared before the scene, so that it captures from the first registration on and outlives
    // the scene.
    OutputCapture capture;
    GameSlotsScene scene;
    c.run(scene);
    EXPECT_EQ(c.delivered, scene.log);
    // Read while the scene still stands, so its own cleanup cannot add to the list.
    EXPECT_EQ(c.asserts, capture.Asserts());
}

INSTANTIATE_TEST_SUITE_P(Cases, GameSlotsTest, testing::ValuesIn(GameSlotsCases()), GameSlotsCaseName);

TEST(GameSlotsLifeTest, ARegistryDestroyedWithSlotsLeftIsReported)
{
    OutputCapture capture;
    std::vector<std::string> log;
    GameSlotsTestSlot slot("a", log);
    // The slot needs a type to be listed under, as AddSlot reports one that watches nothing.
    slot.WatchSignals({kGameSlotsA});
    {
        // The inner scope destroys the registry while the slot is alive and still listed. One
        // type's list is not empty, hence one report.
        GameSlots registry;
        registry.AddSlot(&slot);
    }
    EXPECT_EQ(std::vector<std::string>{"slotsPerSignal.At(i).Count() == 0"}, capture.Asserts());
}

TEST(GameSlotsLifeTest, EveryNumberOfTheTableHasAName)
{
    OutputCapture capture;
    EXPECT_STREQ("UnhandledKeyPressed", ToString(GameSignalType::UnhandledKeyPressed));
    EXPECT_STREQ("ShowMajorAlert", ToString(GameSignalType::ShowMajorAlert));
    EXPECT_STREQ("SteamFriendChatMessageSent", ToString(GameSignalType::SteamFriendChatMessageSent));
    // A number without a signal of its own still has a name.
    EXPECT_STREQ("Unused15", ToString(static_cast<GameSignalType>(15)));
    EXPECT_STREQ("ApplicationClosing", ToString(GameSignalType::ApplicationClosing));
    // Pins the number itself: a type inserted or dropped earlier in the table would shift it.
    EXPECT_EQ(82, static_cast<int32_t>(GameSignalType::ApplicationClosing));
    EXPECT_TRUE(capture.IsClean());
}
