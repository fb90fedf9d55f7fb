// The fan-out of the online-service client's signals: for each type, the watching slots in the
// order they connected. Emit hands a signal at once to each of them on the main thread. A
// watcher may connect, disconnect or raise another signal from inside OnSignal: every watcher
// still connected when the raise reaches it is called, one connected during the raise is
// called in it, and an inner raise runs to its end before the outer one goes on. Owns no slot
// and never allocates.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Qor/QorSignalType.h"

#include <cstdint>

class QorSignal;
class QorSlot;

class QorSlots
{
public:
    static constexpr int32_t kMaxSlotsPerSignal = 30;
    using SlotList = FixedVector<QorSlot*, kMaxSlotsPerSignal>;

    QorSlots() = default;
    // Every slot must have been disconnected (reported per type otherwise).
    virtual ~QorSlots();
    QorSlots(const QorSlots&) = delete;
    QorSlots& operator=(const QorSlots&) = delete;

    // Appends the slot to the list of each type it watches; a second registration for a type
    // or a full list is reported and leaves that list as it was.
    void ConnectSlot(QorSlot& slot);
    // Takes the slot out of the list of each type it watches, the others keeping their order;
    // a slot absent from a list is reported.
    void DisconnectSlot(QorSlot& slot);
    void Emit(QorSignal& signal);

private:
    // One raise under way, on Emit's stack; nested raises link to the one they interrupted.
    struct Raise
    {
        QorSignalType type;
        // The position in the type's list of the next slot to call.
        int32_t next;
        Raise* outer;
    };

    FixedArray<SlotList, kQorSignalTypeCount> slotsPerSignal;
    // The innermost raise under way, null when none is.
    Raise* innermostRaise = nullptr;
};

// Created by the game layer at start-up after the online-service client; null before and after.
extern QorSlots* g_qorSlots;
