// The host's pause state: while paused the host runs no tick but still serves the network.
#pragma once

class WorldServer;

class WorldServerPause
{
public:
    explicit WorldServerPause(WorldServer& owner)
        : owner(owner)
    {
    }
    // The owner unpauses at teardown; a pause object left paused is reported.
    ~WorldServerPause();
    WorldServerPause(const WorldServerPause&) = delete;
    WorldServerPause& operator=(const WorldServerPause&) = delete;

    bool IsPaused() const { return isPaused; }
    void SetPaused(bool newIsPaused) { isPaused = newIsPaused; }
    WorldServer& GetOwner() const { return owner; }

private:
    WorldServer& owner;
    bool isPaused = false;
};
