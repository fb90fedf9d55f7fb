// What an ability asks of the buff its use watches: how long it has run and for how long it runs.
// The program's instance knows no buff's duration until buffs are part of the world; each call is
// then answered by the buff. Tests put an instance of their own in its place.
#pragma once

class Entity;

class WatchedBuffTiming
{
public:
    virtual ~WatchedBuffTiming() = default;

    // Whether the buff has a duration; then the seconds since it started and its duration.
    virtual bool QueryDuration(const Entity& buff, float& timeSinceStart, float& duration) const;
};

// The program's instance; null brings the neutral one back.
const WatchedBuffTiming& GetWatchedBuffTiming();
void SetWatchedBuffTiming(const WatchedBuffTiming* timing);
