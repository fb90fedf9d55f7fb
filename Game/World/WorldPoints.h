// The world points of a map, from the package item "WorldPoints.worldPoints". Names are meant to be
// unique; where two points share one, lookups find the first.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/WorldPoint.h"

#include <cstdint>

class WorldPoints : public Archivable
{
public:
    static constexpr const char* kItemName = "WorldPoints.worldPoints";

    // "pointCount", then each "point".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The index of the first point named exactly name, else -1; a missing point is reported
    // ("WorldPoint not found: %s") when asked to.
    int32_t FindPointIndex(const char* name, bool shouldLogIfMissing) const;
    // The first point named name, or null; a missing point is always reported.
    const WorldPoint* FindPoint(const char* name) const;
    WorldPoint* FindPoint(const char* name);
    // The point at a valid index; another is reported and answers null.
    const WorldPoint* GetPoint(int32_t index) const;
    int32_t Count() const { return points.Count(); }
    // baseName when no point has it, else the first "baseName-N", N from 1, that no point has.
    FixedString<WorldPoint::kNameCapacity> MakeUniqueName(const char* baseName) const;

    void Add(const WorldPoint& point);
    void Clear();

private:
    // Orders nameOrder afresh by the points as they are now.
    void SortNames() const;

    DynamicVector<WorldPoint> points;
    // The points' indices by name, equal names by index, so that a lookup is a binary search: the
    // computer players look their lane points up by name many times a tick. Sorted when the points
    // are read or added, and again at the next lookup after a point was handed out to change.
    mutable DynamicVector<int32_t> nameOrder;
    mutable bool isNameOrderKnown = false;

    template <typename Io>
    void Visit(Io& io);
};
