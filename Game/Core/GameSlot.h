// A receiver of game signals. It watches a few signal types and is registered with the game
// slots, which hand it every signal of those types as it is sent. It leaves the registry it joined
// when it goes, so no registry is left holding a slot that no longer exists.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSignalType.h"

#include <initializer_list>

class GameSlots;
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
    // Leaves the registry WatchSignals registered it with, while that is still g_gameSlots, and
    // hears no signal from then on: at the program's end, before the registry goes, and when the
    // slot itself goes. Once only.
    void StopWatchingSignals();
    bool IsInGameSlots() const { return joinedSlots != nullptr; }

protected:
    GameSlot() = default;
    // StopWatchingSignals.
    ~GameSlot();
    GameSlot(const GameSlot&) = delete;
    GameSlot& operator=(const GameSlot&) = delete;

    WatchedSignals watchedSignals;

private:
    GameSlots* joinedSlots = nullptr;
};
