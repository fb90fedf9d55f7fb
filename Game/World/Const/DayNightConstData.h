// The "dayNight" section of the world constants: the presentation of each day-and-night state.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/World/Const/DayNightStateData.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldEnums.h"

class DayNightConstData : public WorldConstData
{
public:
    // "DayStateData", "NightStateData".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    // Null for Invalid or a value outside the enumeration.
    const DayNightStateData* FindStateData(WorldDayNightState state) const;

    FixedArray<DayNightStateData, kWorldDayNightStateCount> stateData;

private:
    template <typename Io>
    void Visit(Io& io);
};
