// How many of its candidates a target-set action may affect and in which order it takes them:
// the floor of a value (below 1 no limit) and the sort record. Definition data, archived inline as
// "maxTargetCountValue" and the "targetSortAlgorithm" object.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/Action/WorldActionTargetSort.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class WorldActionParams;

class TargetCount : public Archivable
{
public:
    // When the candidates are sorted: only for a limit, or for every count but -1.
    enum class SortRule
    {
        WhenLimited,
        UnlessMinusOne,
    };

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The limit, below 1 none; sorts candidates by the rule with context as the sort's reference.
    int32_t Prepare(const WorldActionParams& params, SortRule rule, const Entity* context,
                    WorldActionTargetList& candidates) const;
    // Whether affected entities fill the limit.
    static bool IsFull(int32_t limit, int32_t affected) { return limit >= 1 && affected >= limit; }

    WorldActionValueType maxTargetCountValue = WorldActionValueType::Invalid;
    WorldActionTargetSort targetSortAlgorithm;

private:
    template <typename Io>
    void Visit(Io& io);
};
