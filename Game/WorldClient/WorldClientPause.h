// Whether the client's world may tick: the host has paused the game (or, offline, the player), or
// the start-game countdown holds a loaded checkpoint still for a few seconds. Real time: the
// countdown runs on the program clock, not the world's. The player's pause key comes here too.
#pragma once

class WorldClient;

class WorldClientPause
{
public:
    explicit WorldClientPause(WorldClient& owner);

    // The pause key: a playback's own pause; online a request to the host, whose PausedChanged
    // changes the flag; offline the flag itself, where the setup allows a pause without a host.
    void TogglePause();
    // Logged when the value changes.
    void SetServerPaused(bool isPaused);
    void BeginStartGameCountdownPaused(float durationSeconds);
    // Seconds left of the countdown, never below 0.
    float RemainingCountdown() const;
    void EndStartGameCountdownPaused() { isStartGameCountdownPaused = false; }
    void Reset();

    bool IsServerPaused() const { return isServerPaused; }
    bool IsStartGameCountdownPaused() const { return isStartGameCountdownPaused; }

private:
    WorldClient& owner;
    bool isServerPaused = false;
    bool isStartGameCountdownPaused = false;
    float countdownDuration = 0.0f;
    float countdownStart = 0.0f;
};
