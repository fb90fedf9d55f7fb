#include "Game/World/Const/DayNightConstData.h"

#include "Core/String/FixedString.h"

namespace
{
FixedString<64> LabelOf(int32_t state)
{
    FixedString<64> label;
    label.Format("%sStateData", ToString(static_cast<WorldDayNightState>(state)));
    return label;
}
} // namespace

void DayNightConstData::Read(Archive& archive)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        archive.ReadObject(LabelOf(state), stateData[state]);
}

void DayNightConstData::Write(Archive& archive)
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        archive.WriteObject(LabelOf(state), stateData[state]);
}

void DayNightConstData::Reset()
{
    for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
        stateData[state] = DayNightStateData();
}

const DayNightStateData* DayNightConstData::FindStateData(WorldDayNightState state) const
{
    const int32_t index = static_cast<int32_t>(state);
    return stateData.IsIndexValid(index) ? &stateData[index] : nullptr;
}
