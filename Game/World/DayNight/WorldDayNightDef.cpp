/*
 * Keeps the state definitions in a table indexed by the state's value, archives them as one object
 * per state and looks them up with a bounds check.
 */
#include "Game/World/DayNight/WorldDayNightDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

namespace
{
using StateDefLabel = FixedString<64>;

StateDefLabel DayNightStateLabelOf(int32_t state)
{
    StateDefLabel label;
    // The key is built from the state's name, so Day is archived under "DayStateDef"; changing the
    // text ToString gives for a state would change its key as well.
    label.Format("%sStateDef", ToString(static_cast<WorldDayNightState>(state)));
    return label;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(WorldDayNightDef)

template <typename Io>
void WorldDayNightDef::Visit(Io& io)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        io.Object(DayNightStateLabelOf(state), stateDefs[state]);
    io.Enum("initialState", initialState);
    io.Float("initialProgressInState", initialProgressInState);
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
