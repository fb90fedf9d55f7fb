// The guided tips waiting to be shown, first in first out. Any window may ask for a tip whenever its
// condition holds: a tip already waiting is not queued twice, and a tip that was shown before is
// dropped by the tip system when it comes up. The queue holds at most kCapacity tips; what comes
// beyond that is dropped, and the first such drop of the program's run is logged.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Window/UiTips/UiTipEnums.h"

#include <cstdint>

class UiTipFlow
{
public:
    static constexpr int32_t kCapacity = 20;

    // Invalid is refused with an assertion.
    void QueueTip(UiTipType tip);
    // The oldest waiting tip, removed from the queue; Invalid when none waits.
    UiTipType PopNext();

    int32_t Count() const { return _tips.Count(); }
    bool IsQueued(UiTipType tip) const { return _tips.Contains(tip); }

private:
    FixedVector<UiTipType, kCapacity> _tips;
    bool _hasWarnedFull = false;
};
