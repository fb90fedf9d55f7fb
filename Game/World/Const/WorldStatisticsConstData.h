// The "worldStatistics" section of the world constants: the texts, icons and team behaviour of
// each world statistic, and which statistics are sums of others.
#pragma once

#include "Core/Type/EnumIndexedArray.h"
#include "Game/World/Const/WorldStatisticData.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/WorldConstData.h"

class WorldStatisticsConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every statistic stored, without texts or icons.
    void Reset() override;
    void OnRead() override;

    // Reports an Invalid sub statistic, and a sub statistic through which a compound statistic
    // would lead back to itself; such a sub statistic is dropped, so that every compound
    // statistic is the sum of a finite tree of stored ones. context names the loaded file.
    void Validate(const char* context);

    // The record of a statistic; null, after the report, for a value outside the table.
    const WorldStatisticData* Find(WorldStatisticType statistic) const;

    EnumIndexedArray<WorldStatisticType, WorldStatisticData, kWorldStatisticTypeCount> statistics;

private:
    enum class VisitState : uint8_t
    {
        Unvisited,
        OnPath,
        Done,
    };
    void BreakCyclesFrom(int32_t statistic, VisitState* states, const char* context);

    template <typename Io>
    void Visit(Io& io);
};
