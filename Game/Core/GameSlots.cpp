#include "Game/Core/GameSlots.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSlot.h"

GameSlots* g_gameSlots = nullptr;

namespace
{
// A send reaches each slot at most once, also when slots come and go during it; a slot that is
// removed and added again is one of these.
constexpr int kMaxSlotsReachedBySend = 2 * GameSlots::kMaxSlotsPerSignal;

const GameSlots::Slots g_gameSlotsNone;
}

GameSlots::~GameSlots()
{
    for (int32_t i = 0; i < kGameSignalTypeCount; ++i)
        ASSERT_AS(slotsPerSignal[i].Count() == 0, "slotsPerSignal.At(i).Count() == 0");
}

GameSlots::Slots* GameSlots::FindSlots(GameSignalType type)
{
    const int32_t i = static_cast<int32_t>(type);
    if (!ASSERT_AS(slotsPerSignal.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &slotsPerSignal[i];
}

const GameSlots::Slots& GameSlots::GetSlots(GameSignalType type) const
{
    const int32_t i = static_cast<int32_t>(type);
    return slotsPerSignal.IsIndexValid(i) ? slotsPerSignal[i] : g_gameSlotsNone;
}

void GameSlots::AddSlot(GameSlot* slot)
{
    if (!ASSERT(slot != NULL) || !ASSERT(slot->GetWatchedSignals().Count() > 0))
        return;
    for (GameSignalType type : slot->GetWatchedSignals())
    {
        Slots* slots = FindSlots(type);
        if (slots == nullptr)
            continue;
        if (!ASSERT_AS(!slots->Contains(slot), "Find(newElement) == End()"))
            continue;
        if (!ASSERT_AS(slots->CanPushBack(), "CanPushBack()"))
            continue;
        slots->PushBack(slot);
    }
}

void GameSlots::RemoveSlot(GameSlot* slot)
{
    if (!ASSERT(slot != NULL))
        return;
    for (GameSignalType type : slot->GetWatchedSignals())
    {
        Slots* slots = FindSlots(type);
        if (slots == nullptr)
            continue;
        GameSlot** i = slots->Find(slot);
        if (!ASSERT_AS(i != slots->End(), "i != End()"))
            continue;
        slots->Erase(i);
    }
}

void GameSlots::SendSignal(const GameSignal& signal)
{
    Slots* slots = FindSlots(signal.Type());
    if (slots == nullptr)
        return;
    // The list may change under the walk: each step starts after the slot just called, wherever it
    // now stands, and passes over the slots already reached.
    FixedVector<GameSlot*, kMaxSlotsReachedBySend> reached;
    int32_t i = 0;
    while (i < slots->Count() && reached.CanPushBack())
    {
        GameSlot* slot = (*slots)[i];
        if (reached.Contains(slot))
        {
            ++i;
            continue;
        }
        reached.PushBack(slot);
        ASSERT_AS(slot->GetWatchedSignals().Contains(signal.Type()), "watchedSignals.Contains(signal.Type())");
        slot->OnSignal(signal);
        GameSlot* const* now = slots->Find(slot);
        i = now != slots->End() ? static_cast<int32_t>(now - slots->Begin()) + 1 : 0;
    }
}

void SendGameSignal(const GameSignal& signal)
{
    if (g_gameSlots != nullptr)
        g_gameSlots->SendSignal(signal);
}
