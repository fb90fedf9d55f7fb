// The registry of game slots: SendSignal hands a signal at once to every slot that watches its
// type, in the order the slots were added, before it returns. One registry exists for the life
// of the game layer (g_gameSlots); until it exists, signals go nowhere.
#pragma once

#include "Game/Core/GameSignal.h"

class GameSlot;

class GameSlots
{
public:
    virtual ~GameSlots() = default;

    // Registers slot as a watcher of each of the types it watches.
    virtual void AddSlot(GameSlot* slot) = 0;
    virtual void RemoveSlot(GameSlot* slot) = 0;
    virtual void SendSignal(const GameSignal& signal) = 0;
};

extern GameSlots* g_gameSlots;

// Sends through g_gameSlots while it exists.
void SendGameSignal(const GameSignal& signal);
