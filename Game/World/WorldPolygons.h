// The placed polygons of a map, from the package item "WorldPolygons.worldPolygons": one list per
// kind, and the range of ground-material priorities that the detection grid lays. Nothing in it
// changes during a match; the detection grid and the navigation mesh are built from it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldPolygonInstances.h"

#include <cstdint>

class WorldPolygons : public Archivable
{
public:
    static constexpr const char* kItemName = "WorldPolygons.worldPolygons";

    // "minPriorityIndex", "maxPriorityIndex", then per kind in value order the object
    // "<Kind>WorldPolygonInstances".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Empties the four lists (keeping their storage) and zeroes the priorities.
    void Clear();

    // The list of a kind; another value is reported and answers an empty list.
    const WorldPolygonInstances& Instances(WorldPolygonType type) const;
    WorldPolygonInstances& Instances(WorldPolygonType type);

    // Ground materials of a priority outside this range are never laid.
    int32_t minPriorityIndex = 0;
    int32_t maxPriorityIndex = 0;

private:
    FixedArray<WorldPolygonInstances, kWorldPolygonTypeCount> instanceLists;

    template <typename Io>
    void Visit(Io& io);
};
