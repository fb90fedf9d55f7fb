// The client a recording is played back on, as the playback drives it: the world it plays into,
// the ticks it runs and the snapshots it jumps by.
#pragma once

#include <cstdint>

class PlayerSlots;
class World;
class WorldRecordPlaybackerSnapshots;

class WorldClientPlayback
{
public:
    // The world played into; null until the client's first set-up.
    virtual World* GetWorld() = 0;
    // A recorded match is about to play: the lobby takes the recorded seats.
    virtual void TakePlaybackLobby(const PlayerSlots& seats) = 0;
    // One tick of the client, which every played tick goes through.
    virtual void AdvanceTick(bool withPresentation) = 0;
    virtual bool IsInSingleStepMode() const = 0;
    // The single steps allowed since the last call, which the call spends.
    virtual int32_t TakeAllowedSingleSteps() = 0;
    // The world's state replaced with the snapshot of tick; false when it could not be read.
    virtual bool LoadPlaybackSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick) = 0;
    virtual bool ShouldSaveRecordPlaybackSnapshots() const = 0;
    // The playback now shows, or no longer shows, both sides' fog of war.
    virtual void OnPlaybackFogOfWarToggled() = 0;

protected:
    ~WorldClientPlayback() = default;
};
