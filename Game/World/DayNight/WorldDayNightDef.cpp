#include "Game/World/DayNight/WorldDayNightDef.h"

#include "Core/String/FixedString.h"

namespace
{
using StateDefLabel = FixedString<64>;

StateDefLabel DayNightStateLabelOf(int32_t state)
{
    StateDefLabel label;
    label.Format("%sStateDef", ToString(static_cast<WorldDayNightState>(state)));
    return label;
}
} // namespace

void WorldDayNightDef::Read(Archive& archive)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        archive.ReadObject(DayNightStateLabelOf(state), stateDefs[state]);
    ReadEnum(archive, "initialState", initialState);
    archive.ReadFloat("initialProgressInState", initialProgressInState);
}

void WorldDayNightDef::Write(Archive& archive)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        archive.WriteObject(DayNightStateLabelOf(state), stateDefs[state]);
    WriteEnum(archive, "initialState", initialState);
    archive.WriteFloat("initialProgressInState", initialProgressInState);
}

const WorldDayNightStateDef* WorldDayNightDef::FindStateDef(WorldDayNightState state) const
{
    const int32_t index = static_cast<int32_t>(state);
    return stateDefs.IsIndexValid(index) ? &stateDefs[index] : nullptr;
}

WorldDayNightStateDef* WorldDayNightDef::FindStateDef(WorldDayNightState state)
{
    const int32_t index = static_cast<int32_t>(state);
    return stateDefs.IsIndexValid(index) ? &stateDefs[index] : nullptr;
}
