// The day-and-night cycle of a world. The game mode's script defines the states (how long each
// lasts, which follows it, its light, its sound, its warning and its detection scale); this runs
// the cycle on game time derived from the tick, so every world changes state at the same tick.
// A client world also lights its terrain, plays the change sound and lets its hero comment.
// Without a definition (a mode without a cycle) the state stays Invalid, which detection reads as
// day, and the getters answer their neutral values.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class BrushId;
class World;
class WorldDayNightDef;
class WorldDayNightStateDef;

class WorldDayNight : public Archivable, public Checksummable
{
public:
    explicit WorldDayNight(World* world);
    WorldDayNight(const WorldDayNight&) = delete;
    WorldDayNight& operator=(const WorldDayNight&) = delete;

    // "state", "nextStateTime", "wasWarningRendered".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // state + Fletcher-32 of nextStateTime + 1 when the warning was made.
    void GetChecksum(int32_t& checksum) const override;

    // Enters the definition's initial state with its initial progress already over.
    void OnNewGameStarted();
    // One tick: the warning, the change of state when the current one is over, the light.
    void UpdateTick();
    // Announces the next state once it is within its warning lead time.
    void Update();
    // Withdraws every unit's detection, enters the next state and applies it again under the new
    // state's scale; then the sound, the hero's comment and the light.
    void ChangeToNextState();
    // A debug change of state at once.
    void ForceDayNightTransition();
    // Lights a client's terrain: the blend towards the next state's light inside the transition
    // window at the end of the state, else, when forced, the state's own light.
    void UpdateLighting(bool force);
    // The light again after a state load.
    void RestoreNonArchivableState();
    // At state teardown: no state.
    void Reset();

    WorldDayNightState GetState() const { return state; }
    float GetNextStateTime() const { return nextStateTime; }
    bool WasWarningRendered() const { return wasWarningRendered; }
    // Seconds; 0 without a definition or state.
    float GetStateDuration() const;
    float GetTimeLeftInState() const;
    float GetElapsedTimeInState() const;
    // 0 to 1 of the current state over; 0 for a state without a length.
    float GetStateProgress() const;
    // Seconds of one whole cycle from the initial state back to it.
    float GetCycleDuration() const;
    // Seconds until the initial state begins again.
    float GetTimeUntilInitialState() const;
    // Day and Invalid are day.
    bool IsDay() const;
    // The factor on detection ranges; 1 without a definition or state.
    float GetDetectionRangeScalar() const;
    // The current state's icon in the world constants; null for Invalid.
    const BrushId* GetStateIcon() const;

private:
    const WorldDayNightDef* Def() const;
    const WorldDayNightStateDef* CurrentStateDef() const;
    // The durations of the states met from "from" on, following each one's next state, until the
    // initial state comes back; the walk also ends at Invalid and at a state met before (counted
    // starts as met), so a cycle that never comes back ends. Needs a definition.
    float SumDurationsUntilInitialState(WorldDayNightState from, WorldDayNightState counted) const;
    float GameTime() const;

    World* world;
    WorldDayNightState state = WorldDayNightState::Invalid;
    // Game time in seconds at which the current state ends.
    float nextStateTime = 0.0f;
    // Whether the next state has been announced.
    bool wasWarningRendered = false;

    template <typename Io>
    void Visit(Io& io);
};
