#include "Game/World/WorldPolygonInstances.h"

#include "Core/Archive/CountedElements.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr const char* kCountLabel = "WorldPolygonInstanceCount";
constexpr const char* kItemLabel = "WorldPolygonInstance";
} // namespace

void WorldPolygonInstances::Read(Archive& archive)
{
    ASSERT_AS(instances.Count() == 0, "instances.Count() == 0");
    instances.Clear();
    const auto makeRoom = [this](int32_t count) {
        if (count > instances.MaxCount())
            instances.SetMaxCount(count, false);
        return instances.MaxCount() >= count;
    };
    const int32_t readCount = ReadCountedElements(archive, kCountLabel, ElementCountOptions{}, makeRoom, [&] {
        WorldPolygonInstance& instance = instances.PushBack();
        instance = WorldPolygonInstance();
        archive.ReadObject(kItemLabel, instance);
    });
    if (readCount < instances.Count())
        instances.PopBack(); // the instance the archive failed in
}

void WorldPolygonInstances::Write(Archive& archive)
{
    WriteCountedElements(archive, kCountLabel, instances.Count(), ElementCountOptions{},
                         [&](int32_t i) { archive.WriteObject(kItemLabel, instances[i]); });
}
