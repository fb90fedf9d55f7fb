// Game slots that record every signal sent, installed as g_gameSlots for the life of a test
// scope; the previous registry comes back afterwards.
#pragma once

#include "Game/Core/GameSlots.h"

#include <vector>

class RecordingGameSlots : public GameSlots
{
public:
    RecordingGameSlots()
        : previous(g_gameSlots)
    {
        g_gameSlots = this;
    }
    ~RecordingGameSlots() override { g_gameSlots = previous; }
    RecordingGameSlots(const RecordingGameSlots&) = delete;
    RecordingGameSlots& operator=(const RecordingGameSlots&) = delete;

    void AddSlot(GameSlot*) override {}
    void RemoveSlot(GameSlot*) override {}
    void SendSignal(const GameSignal& signal) override { signals.push_back(signal); }

    std::vector<GameSignalType> Types() const
    {
        std::vector<GameSignalType> types;
        for (const GameSignal& signal : signals)
            types.push_back(signal.Type());
        return types;
    }

    std::vector<GameSignal> signals;

private:
    GameSlots* previous;
};
