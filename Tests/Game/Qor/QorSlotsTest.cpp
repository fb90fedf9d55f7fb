/*
 * Drives QorSlots, which hands each raised signal to the slots watching its type, and checks who
 * is called, in what order and with which asserts. Each table case gets four recording slots and a
 * QorSlots installed in g_qorSlots, through which WatchSignals connects them. The slots share one
 * call log, which is compared as a whole with the expected one. Reactions run inside a raise, so a
 * case can connect, disconnect or raise again while a list is being walked. Separate tests cover a
 * full list, destruction with a slot still connected, and the numbers and names of the signal
 * types.
 */
#include "Game/Qor/QorSlots.h"

#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlot.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Notes each call as "<name>:<type>" and then does what the case asks of it.
class QorSlotsTestSlot : public QorSlot
{
public:
    // In the initializer the inner calls is the parameter, so the member reference is bound to the
    // caller's log, which must outlive the slot.
    QorSlotsTestSlot(std::string slotName, std::vector<std::string>& calls)
        : name(std::move(slotName))
        , calls(calls)
    {
    }

    void OnSignal(QorSignal& signal) override
    {
        // Logged before the reaction runs, so whatever a nested raise logs comes after the entry
        // of the call that caused it.
        calls.push_back(name + ":" + ToString(signal.Type()));
        if (reaction)
            reaction(signal);
    }

    std::string name;
    std::vector<std::string>& calls;
    // May stay empty, and then the slot only logs. When set, it runs while QorSlots is still in
    // the middle of Emit.
    std::function<void(QorSignal&)> reaction;
};

// Four slots over a QorSlots installed as g_qorSlots; every slot left connected is disconnected
// at the end, so the teardown check does not fire for a case that does not ask for it.
class QorSlotsScene
{
public:
    QorSlotsScene()
        : previous(g_qorSlots)
    {
        g_qorSlots = slots.get();
        for (const char* name : {"A", "B", "C", "D"})
            watchers.push_back(std::make_unique<QorSlotsTestSlot>(name, calls));
    }

    // Runs before the members are destroyed, so g_qorSlots no longer points at this scene's slots
    // when they go.
    ~QorSlotsScene() { g_qorSlots = previous; }

    QorSlotsTestSlot& operator[](int32_t i) { return *watchers[static_cast<size_t>(i)]; }
    void Emit(QorSignalType type)
    {
        QorSignal signal(type);
        slots->Emit(signal);
    }
    // Disconnects every slot that is still in a list, without reports.
    void DisconnectAll(OutputCapture& output)
    {
        for (const auto& watcher : watchers)
        {
            // A disconnected slot keeps its watched types, so one the case already took out passes
            // this test as well. Its second disconnect asserts, which is why the output is cleared
            // afterwards.
            if (watcher->WatchedSignals().Count() > 0)
                slots->DisconnectSlot(*watcher);
        }
        output.Clear();
    }

    // Members are destroyed in reverse order: the watchers go first, then the log they refer to,
    // then the QorSlots with its teardown check.
    std::unique_ptr<QorSlots> slots = std::make_unique<QorSlots>();
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<QorSlotsTestSlot>> watchers;

private:
    QorSlots* previous;
};

constexpr QorSignalType kReset = QorSignalType::ClientReset;
constexpr QorSignalType kDisconnected = QorSignalType::Disconnected;

struct QorSlotsCase
{
    const char* name;
    // Connects and sets the reactions, then raises.
    std::function<void(QorSlotsScene&)> act;
    std::vector<std::string> calls;
    std::vector<std::string> asserts;
};

// The order of the indices is the order of connecting: {2, 0, 1} connects C, A, B.
void WatchReset(QorSlotsScene& scene, std::initializer_list<int32_t> slots)
{
    for (const int32_t i : slots)
        scene[i].WatchSignals({kReset});
}

const QorSlotsCase kQorSlotsCases[] = {
    {"watchers are called in the order they connected; a type nobody watches calls nobody",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {2, 0, 1});
         scene.Emit(kDisconnected);
         scene.Emit(kReset);
     },
     {"C:ClientReset", "A:ClientReset", "B:ClientReset"},
     {}},
    {"a slot watches each of its types",
     [](QorSlotsScene& scene) {
         scene[0].WatchSignals({kDisconnected, kReset});
         scene[1].WatchSignals({kReset});
         scene.Emit(kReset);
         scene.Emit(kDisconnected);
     },
     {"A:ClientReset", "B:ClientReset", "A:Disconnected"},
     {}},
    {"a slot disconnected and connected again goes to the end",
     [](QorSlotsScene& scene) {
         // After the disconnect the list is B, C. ConnectSlot is given no types: it takes those
         // the slot still holds and appends A behind C.
         WatchReset(scene, {0, 1, 2});
         scene.slots->DisconnectSlot(scene[0]);
         scene.slots->ConnectSlot(scene[0]);
         scene.Emit(kReset);
     },
     {"B:ClientReset", "C:ClientReset", "A:ClientReset"},
     {}},
    {"a watcher that disconnects itself during the raise does not make the next one miss it",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1, 2});
         // Taking A out makes B the first in the list while the raise stands at the first place.
         // Simply stepping on would land on C and miss B. The second raise has only B and C left,
         // hence five calls in all.
         scene[0].reaction = [&scene](QorSignal&) { scene.slots->DisconnectSlot(scene[0]); };
         scene.Emit(kReset);
         scene.Emit(kReset);
     },
     {"A:ClientReset", "B:ClientReset", "C:ClientReset", "B:ClientReset", "C:ClientReset"},
     {}},
    {"a watcher disconnected before the raise reaches it is not called",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1, 2});
         scene[0].reaction = [&scene](QorSignal&) { scene.slots->DisconnectSlot(scene[1]); };
         scene.Emit(kReset);
     },
     {"A:ClientReset", "C:ClientReset"},
     {}},
    {"disconnecting a watcher already called skips nobody",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1, 2, 3});
         // When C is called, A is already behind the raise. Removing A moves D from place 3 to
         // place 2, so the raise has to move back by one with it.
         scene[2].reaction = [&scene](QorSignal&) { scene.slots->DisconnectSlot(scene[0]); };
         scene.Emit(kReset);
     },
     {"A:ClientReset", "B:ClientReset", "C:ClientReset", "D:ClientReset"},
     {}},
    {"a watcher connected during the raise is called in it",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1});
         // D joins the end of the list while A is being called. A raise that fixed its end at the
         // start would stop after B.
         scene[0].reaction = [&scene](QorSignal&) { scene[3].WatchSignals({kReset}); };
         scene.Emit(kReset);
     },
     {"A:ClientReset", "B:ClientReset", "D:ClientReset"},
     {}},
    {"a signal raised by a watcher runs to its end before the outer raise goes on",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1});
         scene[2].WatchSignals({kDisconnected});
         scene[0].reaction = [&scene](QorSignal&) { scene.Emit(kDisconnected); };
         scene.Emit(kReset);
     },
     {"A:ClientReset", "C:Disconnected", "B:ClientReset"},
     {}},
    {"a nested raise of the same type keeps its own place, also across a disconnect inside it",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0, 1, 2});
         bool isFirst = true;
         // The flag is captured by value and lives in the stored lambda, hence mutable. Without it
         // A would raise the same type from within its own call without end.
         scene[0].reaction = [&scene, isFirst](QorSignal&) mutable {
             if (isFirst)
             {
                 isFirst = false;
                 scene.Emit(kReset);
             }
         };
         bool isConnected = true;
         // B is called in the inner raise and again in the outer one. The flag limits the
         // disconnect to the first call, since a second one would add an "i != End()" assert.
         scene[1].reaction = [&scene, isConnected](QorSignal&) mutable {
             if (isConnected)
                 scene.slots->DisconnectSlot(scene[0]);
             isConnected = false;
         };
         scene.Emit(kReset);
     },
     // Inside: A, B (which takes A out), C. Outside, A was called already: B and C follow.
     {"A:ClientReset", "A:ClientReset", "B:ClientReset", "C:ClientReset", "B:ClientReset", "C:ClientReset"},
     {}},
    {"a type named twice is watched once",
     [](QorSlotsScene& scene) {
         scene[0].WatchSignals({kReset, kReset});
         scene.Emit(kReset);
     },
     {"A:ClientReset"},
     {"Find(newElement) == End()"}},
    {"a slot connected twice is called once",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0});
         // WatchSignals has connected the slot already, so this second connect is refused with one
         // assert for its one type and the list still holds the slot once.
         scene.slots->ConnectSlot(scene[0]);
         scene.Emit(kReset);
     },
     {"A:ClientReset"},
     {"Find(newElement) == End()"}},
    {"a slot that watches nothing is not connected",
     [](QorSlotsScene& scene) {
         scene[0].WatchSignals({});
         scene.Emit(kReset);
     },
     {},
     {"slot->WatchedSignals().Count() > 0"}},
    {"disconnecting a slot that is not connected",
     [](QorSlotsScene& scene) {
         WatchReset(scene, {0});
         scene.slots->DisconnectSlot(scene[0]);
         scene.slots->DisconnectSlot(scene[0]);
         scene.Emit(kReset);
     },
     {},
     {"i != End()"}},
    {"a type outside the range is neither watched nor raised",
     [](QorSlotsScene& scene) {
         // The count is one past the last valid type. It is refused once here and once in the
         // raise, giving two asserts, while kReset, named after it, is still watched.
         scene[0].WatchSignals({static_cast<QorSignalType>(kQorSignalTypeCount), kReset});
         scene.Emit(static_cast<QorSignalType>(kQorSignalTypeCount));
         scene.Emit(kReset);
     },
     {"A:ClientReset"},
     {"IsIndexValid(i)", "IsIndexValid(i)"}},
};

class QorSlotsTest : public testing::TestWithParam<QorSlotsCase>
{
};

TEST_P(QorSlotsTest, RaisesReachTheWatchersTheCaseExpects)
{
    // Declared before the scene, so it is destroyed after it and still captures while the QorSlots
    // is torn down.
    OutputCapture output;
    QorSlotsScene scene;
    GetParam().act(scene);
    EXPECT_EQ(scene.calls, GetParam().calls);
    EXPECT_EQ(output.Asserts(), GetParam().asserts);
    // Has to follow the expectations, because it clears the captured asserts.
    scene.DisconnectAll(output);
}

// No name generator is given, so gtest numbers the cases by their place in the table.
INSTANTIATE_TEST_SUITE_P(Cases, QorSlotsTest, testing::ValuesIn(kQorSlotsCases));
}

// The lists are fixed: a watcher past the last place of a type is refused and nothing is
// written past the list, while the watchers that fit are all called.
TEST(QorSlotsLimitsTest, AFullListRefusesTheNextWatcher)
{
    OutputCapture output;
    std::vector<std::string> calls;
    QorSlots slots;
    const ScopedGlobal<QorSlots> qorSlotsGlobal(g_qorSlots, &slots);
    std::vector<std::unique_ptr<QorSlotsTestSlot>> watchers;
    // The <= makes one slot more than fits: names 0 to kMaxSlotsPerSignal - 1 find a place, and
    // the last one is refused.
    for (int32_t i = 0; i <= QorSlots::kMaxSlotsPerSignal; ++i)
    {
        watchers.push_back(std::make_unique<QorSlotsTestSlot>(std::to_string(i), calls));
        watchers.back()->WatchSignals({kReset, kDisconnected});
    }
    // Both asserts come from the last slot, one for each of its two types.
    EXPECT_EQ(output.Asserts(), std::vector<std::string>({"CanPushBack()", "CanPushBack()"}));
    QorSignal signal(kReset);
    slots.Emit(signal);
    ASSERT_EQ(calls.size(), static_cast<size_t>(QorSlots::kMaxSlotsPerSignal));
    EXPECT_EQ(calls.back(), std::to_string(QorSlots::kMaxSlotsPerSignal - 1) + ":ClientReset");

    output.Clear();
    // The refused slot is in no list: disconnecting it reports each of its types.
    slots.DisconnectSlot(*watchers.back());
    EXPECT_EQ(output.Asserts(), std::vector<std::string>({"i != End()", "i != End()"}));
    // The refused slot is dropped first so that the loop does not disconnect it again. The others
    // must leave before slots is destroyed, or its teardown check would report them.
    watchers.pop_back();
    for (const auto& watcher : watchers)
        slots.DisconnectSlot(*watcher);
}

TEST(QorSlotsLimitsTest, ASlotLeftConnectedIsReportedWhenTheSlotsGo)
{
    OutputCapture output;
    std::vector<std::string> calls;
    QorSlotsTestSlot slot("A", calls);
    {
        // The inner scope ends the QorSlots while the slot is still alive and connected.
        QorSlots slots;
        QorSlots* previous = g_qorSlots;
        g_qorSlots = &slots;
        slot.WatchSignals({kReset, kDisconnected});
        g_qorSlots = previous;
    }
    // One slot gives two reports, because the check is made per type and both lists still hold it.
    EXPECT_EQ(output.Asserts(), std::vector<std::string>(2, "slotsPerSignal.At(i).Count() == 0"));
}

TEST(QorSignalTypeTest, TheNumberedTypesKeepTheirNumbersAndNames)
{
    // Pins number and name as pairs, so an enumerator inserted ahead of one of these that shifts
    // it, say AccountChanged from 26 to 27, is noticed.
    const struct
    {
        QorSignalType type;
        int32_t value;
        const char* name;
    } kTypes[] = {
        {QorSignalType::ClientReset, 0, "ClientReset"},
        {QorSignalType::CustomGamesChanged, 16, "CustomGamesChanged"},
        {QorSignalType::PurchaseInitializeFailed, 20, "PurchaseInitializeFailed"},
        {QorSignalType::AccountChanged, 26, "AccountChanged"},
        {QorSignalType::UseGoodResponded, 45, "UseGoodResponded"},
        {QorSignalType::BountyCompleted, 83, "BountyCompleted"},
    };
    for (const auto& entry : kTypes)
    {
        EXPECT_EQ(static_cast<int32_t>(entry.type), entry.value) << entry.name;
        EXPECT_STREQ(ToString(entry.type), entry.name);
        EXPECT_EQ(FromString<QorSignalType>(entry.name), entry.type);
    }
    // The numbers nothing raises have no name.
    for (const int32_t unnamed : {17, 18, 19, 24, 25, 44})
        EXPECT_FALSE(IsEnumValueNamed(GetEnumNames(QorSignalType::Invalid), unnamed)) << unnamed;
}
