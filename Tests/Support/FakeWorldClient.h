// A world client that records the loading progress its world reports; its game signals are on
// unless a test turns them off.
#pragma once

#include "Game/WorldClient/WorldClient.h"

#include <cstdint>
#include <vector>

class FakeWorldClient : public WorldClient
{
public:
    bool ShouldSendGameSignals() const override { return shouldSendGameSignals; }
    void AddLoadingProgress(int32_t amount) override { progress.push_back(amount); }

    bool shouldSendGameSignals = true;
    std::vector<int32_t> progress;
};
