// Whether the client's world may tick: the host has paused the game (or, offline, the player), or
// the start-game countdown holds a loaded checkpoint still for a few seconds. Real time: the
// countdown runs on the program clock, not the world's.
#pragma once

class WorldClientPause
{
public:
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
    bool isServerPaused = false;
    bool isStartGameCountdownPaused = false;
    float countdownDuration = 0.0f;
    float countdownStart = 0.0f;
};
