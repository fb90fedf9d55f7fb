// A watcher of the online-service client's signals, embedded in the window that reacts to
// them. Its owner names the types it watches once, when set up, and disconnects it from
// g_qorSlots before it goes.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Qor/QorSignalType.h"

#include <initializer_list>

class QorSignal;

class QorSlot
{
public:
    static constexpr int32_t kMaxWatchedSignals = kQorSignalTypeCount;
    using WatchedSignalList = FixedVector<QorSignalType, kMaxWatchedSignals>;

    QorSlot() = default;
    virtual ~QorSlot() = default;
    QorSlot(const QorSlot&) = delete;
    QorSlot& operator=(const QorSlot&) = delete;

    // Adds the types in the given order (a type already watched is reported and skipped), then
    // connects the slot to g_qorSlots.
    void WatchSignals(std::initializer_list<QorSignalType> types);
    const WatchedSignalList& WatchedSignals() const { return watchedSignals; }

    // The signal is valid only during the call.
    virtual void OnSignal(QorSignal& signal) = 0;

private:
    WatchedSignalList watchedSignals;
};
