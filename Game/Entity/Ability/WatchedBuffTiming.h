// What an ability asks of the buff its use watches: how long it has run and for how long it runs.
// The program's instance asks the buff's finish conditions; tests put an instance of their own in
// its place.
#pragma once

class Entity;

class WatchedBuffTiming
{
public:
    virtual ~WatchedBuffTiming() = default;

    // Whether the buff has a duration; then the seconds since it started and its duration.
    virtual bool QueryDuration(const Entity& buff, float& timeSinceStart, float& duration) const;
};

// The program's instance; null brings it back.
const WatchedBuffTiming& GetWatchedBuffTiming();
void SetWatchedBuffTiming(const WatchedBuffTiming* timing);
