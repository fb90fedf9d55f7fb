// The registry of game slots: SendSignal hands a signal at once to every slot that watches its
// type, in the order the slots were added, before it returns. One registry exists for the life
// of the game layer (g_gameSlots); until it exists, signals go nowhere. Its operations stay
// overridable so that a test can record the signals instead.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSignal.h"

class GameSlot;

class GameSlots
{
public:
    static constexpr int kMaxSlotsPerSignal = 64;
    using Slots = FixedVector<GameSlot*, kMaxSlotsPerSignal>;

    GameSlots() = default;
    // Reports every type that still has slots.
    virtual ~GameSlots();
    GameSlots(const GameSlots&) = delete;
    GameSlots& operator=(const GameSlots&) = delete;

    // Registers slot as the last watcher of each type it watches. A slot that watches nothing,
    // one already registered for a type, and a type's 65th slot are reported and left out.
    virtual void AddSlot(GameSlot* slot);
    // Takes slot out of the lists of the types it watches, keeping the others' order; a slot not
    // registered is reported.
    virtual void RemoveSlot(GameSlot* slot);
    // Hands signal to every watcher of its type; a send from inside a slot is delivered at once,
    // depth first. A slot added during the send is reached in it; one removed is not called
    // afterwards, and every other slot still is.
    virtual void SendSignal(const GameSignal& signal);

    // The watchers of type in their order.
    const Slots& GetSlots(GameSignalType type) const;

private:
    Slots* FindSlots(GameSignalType type);

    FixedArray<Slots, kGameSignalTypeCount> slotsPerSignal;
};

extern GameSlots* g_gameSlots;

// Sends through g_gameSlots while it exists.
void SendGameSignal(const GameSignal& signal);
