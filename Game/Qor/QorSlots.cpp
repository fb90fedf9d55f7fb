/*
 * Keeps a list of slots for each signal type and walks the matching list when a signal is emitted.
 * Each walk is a Raise record on Emit's stack, reachable through innermostRaise, so DisconnectSlot
 * can correct the position of every walk under way. The signal type is the index into the lists,
 * hence the range check before each access.
 */
#include "Game/Qor/QorSlots.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlot.h"

QorSlots* g_qorSlots = nullptr;

QorSlots::~QorSlots()
{
    for (int32_t i = 0; i < kQorSignalTypeCount; ++i)
        ASSERT_AS(slotsPerSignal[i].Count() == 0, "slotsPerSignal.At(i).Count() == 0");
}

void QorSlots::ConnectSlot(QorSlot& slot)
{
    if (!ASSERT_AS(slot.WatchedSignals().Count() > 0, "slot->WatchedSignals().Count() > 0"))
        return;
    for (const QorSignalType type : slot.WatchedSignals())
    {
        const int32_t i = static_cast<int32_t>(type);
        if (!ASSERT_AS(slotsPerSignal.IsIndexValid(i), "IsIndexValid(i)"))
            continue;
        SlotList& slots = slotsPerSignal[i];
        if (ASSERT_AS(!slots.Contains(&slot), "Find(newElement) == End()"))
            slots.PushBack(&slot);
    }
}

void QorSlots::DisconnectSlot(QorSlot& slot)
{
    for (const QorSignalType type : slot.WatchedSignals())
    {
        const int32_t i = static_cast<int32_t>(type);
        if (!ASSERT_AS(slotsPerSignal.IsIndexValid(i), "IsIndexValid(i)"))
            continue;
        SlotList& slots = slotsPerSignal[i];
        QorSlot** found = slots.Find(&slot);
        if (!ASSERT_AS(found != slots.End(), "i != End()"))
            continue;
        // Taken before Erase moves the entries. In A, B, C with B being called, next is 2; if B
        // leaves, index 1 lies below 2 and next drops to 1, where C now stands.
        const int32_t removedIndex = static_cast<int32_t>(found - slots.Begin());
        slots.Erase(found);
        // A raise of this type that already passed the slot would otherwise skip the next one.
        for (Raise* raise = innermostRaise; raise != nullptr; raise = raise->outer)
        {
            if (raise->type == type && removedIndex < raise->next)
                --raise->next;
        }
    }
}

void QorSlots::Emit(QorSignal& signal)
{
    const QorSignalType type = signal.Type();
    const int32_t i = static_cast<int32_t>(type);
    if (!ASSERT_AS(slotsPerSignal.IsIndexValid(i), "IsIndexValid(i)"))
        return;
    const SlotList& slots = slotsPerSignal[i];
    Raise raise{type, 0, innermostRaise};
    innermostRaise = &raise;
    // The count is read afresh at every step: slots connected during the raise are called too.
    while (raise.next < slots.Count())
    {
        QorSlot* slot = slots[raise.next];
        // Advanced before the call, so a slot that disconnects itself in OnSignal already counts
        // as passed.
        ++raise.next;
        ASSERT_AS(slot->WatchedSignals().Contains(type), "watchedSignals.Contains(signal.Type())");
        slot->OnSignal(signal);
    }
    // The record dies with this stack frame, so it must be unlinked before returning.
    innermostRaise = raise.outer;
}
