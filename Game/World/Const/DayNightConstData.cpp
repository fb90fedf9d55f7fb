/*
 * Keeps one presentation record per day-and-night state, with the enumeration value as the array
 * index for storing, resetting and lookup.
 */
#include "Game/World/Const/DayNightConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

namespace
{
FixedString<64> LabelOf(int32_t state)
{
    FixedString<64> label;
    // The state's name forms the stored key, so changing the text ToString returns changes the key
    // looked for.
    label.Format("%sStateData", ToString(static_cast<WorldDayNightState>(state)));
    return label;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(DayNightConstData)

template <typename Io>
void DayNightConstData::Visit(Io& io)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        io.Object(LabelOf(state), stateData[state]);
}

void DayNightConstData::Reset()
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        stateData[state] = DayNightStateData();
}

const DayNightStateData* DayNightConstData::FindStateData(WorldDayNightState state) const
{
    const int32_t index = static_cast<int32_t>(state);
    // Points into stateData rather than at a copy, so a later Reset or Read changes what the
    // caller sees.
    return stateData.IsIndexValid(index) ? &stateData[index] : nullptr;
}
