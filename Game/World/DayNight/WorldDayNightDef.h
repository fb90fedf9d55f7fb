// The day-and-night cycle of a game mode: one state definition per state, the state a new game
// starts in and how much of it is already over. Part of the game mode's script definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/DayNight/WorldDayNightStateDef.h"
#include "Game/World/WorldEnums.h"

class WorldDayNightDef : public Archivable
{
public:
    // "DayStateDef", "NightStateDef", "initialState", "initialProgressInState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The definition of a state; null for Invalid or a value outside the enumeration.
    const WorldDayNightStateDef* FindStateDef(WorldDayNightState state) const;
    WorldDayNightStateDef* FindStateDef(WorldDayNightState state);

    FixedArray<WorldDayNightStateDef, kWorldDayNightStateCount> stateDefs;
    WorldDayNightState initialState = WorldDayNightState::Invalid;
    // The fraction of the initial state already over when a game starts.
    float initialProgressInState = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
