// The order in which a world action takes the targets it gathered: random, nearest first, or the
// weakest first by hit points or remaining lifetime. Runs inside the lock-step simulation: the
// ordered sorts compare single-precision values and break ties by the entries' keys, so the result
// does not depend on the gathered order; Random draws from the world's stream.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/List.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionTarget.h"

class Entity;
class WorldActionParams;

class WorldActionTargetSort : public Archivable
{
public:
    // Reorders targets in place. explicitUnit (may be null) is the reference of ClosestToExplicitUnit;
    // Random moves the entries through a scratch list of the same node factory.
    void Sort(const Entity* explicitUnit, const WorldActionParams& params, List<WorldActionTarget>& targets) const;

    // "sortType", then "contextActor" only for ClosestToActor.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionTargetSort& rhs) const;

    WorldActionTargetSortType sortType = WorldActionTargetSortType::Invalid;
    WorldActionActor contextActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
