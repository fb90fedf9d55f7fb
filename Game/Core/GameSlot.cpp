#include "Game/Core/GameSlot.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSlots.h"

void GameSlot::WatchSignals(std::initializer_list<GameSignalType> types)
{
    for (GameSignalType type : types)
    {
        if (!ASSERT_AS(!watchedSignals.Contains(type), "Find(newElement) == End()"))
            continue;
        if (!ASSERT_AS(watchedSignals.CanPushBack(), "CanPushBack()"))
            continue;
        watchedSignals.PushBack(type);
    }
    if (g_gameSlots != nullptr)
    {
        g_gameSlots->AddSlot(this);
        isInGameSlots = true;
    }
}

void GameSlot::StopWatchingSignals()
{
    if (isInGameSlots && g_gameSlots != nullptr)
        g_gameSlots->RemoveSlot(this);
    isInGameSlots = false;
}
