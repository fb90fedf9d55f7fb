// How one world statistic is named and shown, and, for a compound statistic, the statistics whose
// sum it is.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Statistic/TeamStatisticBehaviour.h"
#include "Game/World/Statistic/WorldStatisticType.h"

#include <cstdint>

class WorldStatisticData : public Archivable
{
public:
    static constexpr int32_t kMaxSubStatisticCount = 7;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A compound statistic is never stored: its value is the sum of its sub statistics.
    bool IsCompoundStat() const { return subStatistic.Count() > 0; }

    StringId name;
    StringId shortName;
    StringId teamDescription;
    StringId playerDescription;
    BrushId icon;
    BrushId barBrush;
    // Whether a team shows the total of its players or their best.
    TeamStatisticBehaviour teamStatisticBehaviour = TeamStatisticBehaviour::Invalid;
    FixedVector<WorldStatisticType, kMaxSubStatisticCount> subStatistic;

private:
    template <typename Io>
    void Visit(Io& io);
};
