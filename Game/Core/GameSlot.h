// A receiver of game signals. It watches a few signal types and is registered with the game
// slots, which hand it every signal of those types as it is sent.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSignalType.h"

#include <initializer_list>

struct GameSignal;

class GameSlot
{
public:
    static constexpr int kMaxWatchedSignalCount = 20;
    using WatchedSignals = FixedVector<GameSignalType, kMaxWatchedSignalCount>;

    virtual void OnSignal(const GameSignal& signal) = 0;

    const WatchedSignals& GetWatchedSignals() const { return watchedSignals; }

    // Watches each of types and registers the slot with g_gameSlots (while it exists). A type
    // already watched, or one past the 20 a slot watches, is reported and left out.
    void WatchSignals(std::initializer_list<GameSignalType> types);
    // Leaves g_gameSlots when WatchSignals registered it there, and hears no signal from then on:
    // at the program's end, before the registry goes, and when the slot itself goes. Once only.
    void StopWatchingSignals();

protected:
    ~GameSlot() = default;

    WatchedSignals watchedSignals;

private:
    bool isInGameSlots = false;
};
