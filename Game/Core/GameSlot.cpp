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
        joinedSlots = g_gameSlots;
    }
}

void GameSlot::StopWatchingSignals()
{
    // A registry that is no longer the program's has gone, or belongs to a finished test.
    if (joinedSlots != nullptr && joinedSlots == g_gameSlots)
        g_gameSlots->RemoveSlot(this);
    joinedSlots = nullptr;
}

GameSlot::~GameSlot()
{
    StopWatchingSignals();
}
