// A receiver of game signals. It watches a few signal types and is registered with the game
// slots, which hand it every signal of those types as it is sent.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSignalType.h"

struct GameSignal;

class GameSlot
{
public:
    static constexpr int kMaxWatchedSignalCount = 20;
    using WatchedSignals = FixedVector<GameSignalType, kMaxWatchedSignalCount>;

    virtual void OnSignal(const GameSignal& signal) = 0;

    const WatchedSignals& GetWatchedSignals() const { return watchedSignals; }

protected:
    ~GameSlot() = default;

    WatchedSignals watchedSignals;
};
