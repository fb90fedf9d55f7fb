/*
 * Reads and writes a counted list of polygons with one element callback for both directions. A
 * read empties the list and then appends a default instance for each element before the archive
 * fills it.
 */
#include "Game/World/WorldPolygonInstances.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr const char* kCountLabel = "WorldPolygonInstanceCount";
constexpr const char* kItemLabel = "WorldPolygonInstance";
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPolygonInstances)

template <typename Io>
void WorldPolygonInstances::Visit(Io& io)
{
    if (io.IsReading())
    {
        ASSERT_AS(instances.Count() == 0, "instances.Count() == 0");
        instances.Clear();
    }
    const auto makeRoom = [this](int32_t count) {
        if (count > instances.MaxCount())
            instances.SetMaxCount(count, false);
        return instances.MaxCount() >= count;
    };
    const int32_t visitedCount =
        VisitCountedElements(io, kCountLabel, ElementCountOptions{}, instances.Count(), makeRoom, [&](int32_t i) {
            if (io.IsReading())
                instances.PushBack() = WorldPolygonInstance();
            io.Object(kItemLabel, instances[i]);
        });
    // If the third element fails, three were pushed but two count as visited, so the last one
    // goes.
    if (io.IsReading() && visitedCount < instances.Count())
        instances.PopBack(); // the instance the archive failed in
}
