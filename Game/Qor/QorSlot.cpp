/*
 * Collects the signal types a slot watches before registering it, because ConnectSlot reads the
 * finished list to file the slot.
 */
#include "Game/Qor/QorSlot.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorSlots.h"

void QorSlot::WatchSignals(std::initializer_list<QorSignalType> types)
{
    for (const QorSignalType type : types)
    {
        if (ASSERT_AS(!watchedSignals.Contains(type), "Find(newElement) == End()"))
            watchedSignals.PushBack(type);
    }
    if (ASSERT(g_qorSlots != NULL))
        g_qorSlots->ConnectSlot(*this);
}
