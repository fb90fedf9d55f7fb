// Who the stress test tells that its clients are about to go: the game object, which takes back
// from the first client what it handed it to show.
#pragma once

class GameStressTestListener
{
public:
    virtual void OnStressTestClientsEnding() = 0;

protected:
    ~GameStressTestListener() = default;
};
