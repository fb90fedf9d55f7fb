/*
 * Makes one chosen allocation fail and checks that its owner reports this and keeps a consistent
 * state. Each row of the case table builds an owner, arms NextAllocationFails just before the call
 * under test, and returns whether the owner's state is as expected afterwards. The loop then
 * compares the captured assertion and error texts with the row's lists. A second test pins down
 * which allocation fails when several follow.
 */
#include "Core/Type/TryAllocate.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerLibraryLoader.h"
#include "Core/Math/Polygon2.h"
#include "Core/Type/DynamicArray.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicQueue.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Setting.h"
#include "Support/NextAllocationFails.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A profiler library that works inside whatever arena it is given.
const ProfilerApi kArenaApi = {
    [] { return 0; },
    [] {},
    [](void* arena, int32_t) -> void* { return arena; },
    [](void*) {},
    [](void*, const char*, const char*, int32_t, const char*) { return 0; },
    [](void*) {},
    [](void*, const char*) {},
    [](void*) {},
    [](void*) {},
};

class ArenaLoader : public ProfilerLibraryLoader
{
public:
    // Succeeds for whatever path it is asked for, so the profiler's failure in the test comes from
    // its arena and not from the library.
    const ProfilerApi* Load(const char*) override { return &kArenaApi; }
    void Unload() override {}
};

struct Record : public Archivable
{
    int32_t value = 5;
    void Read(Archive& archive) override { archive.ReadInt("value", value); }
    void Write(Archive& archive) override { archive.WriteInt("value", value); }
};

struct Case
{
    const char* name;
    // Runs the allocation that is made to fail; true when the owner is left whole and empty-handed.
    std::function<bool()> failAndCheck;
    Strings asserts;
    Strings errors;
};

TEST(TryAllocateTest, EveryOwnerReportsAFailedAllocationAndStaysUsable)
{
    PoolRegistryScope poolRegistry;
    const Case cases[] = {
        {"DynamicVector",
         [] {
             DynamicVector<int32_t> vector;
             vector.PushBack(1);
             // Armed after PushBack, whose own allocation has to succeed. Growing must get the new
             // block before it gives up the old one: the count, the capacity and the element
             // survive.
             NextAllocationFails failure;
             vector.SetMaxCount(10, true);
             return vector.MaxCount() == 1 && vector.Count() == 1 && vector[0] == 1;
         },
         {"newElements != NULL"},
         {}},
        {"DynamicArray",
         [] {
             DynamicArray<int32_t> array;
             array.SetCount(2);
             NextAllocationFails failure;
             array.SetCount(10);
             return array.Count() == 2;
         },
         {"newElements != NULL"},
         {}},
        {"DynamicQueue",
         [] {
             DynamicQueue<int32_t> queue;
             NextAllocationFails failure;
             queue.SetMaxCount(10);
             return queue.MaxCount() == 0 && queue.Count() == 0;
         },
         {"newElements != NULL"},
         {}},
        {"DynamicGrid",
         [] {
             DynamicGrid<int32_t> grid;
             NextAllocationFails failure;
             grid.SetSize(Size(4, 4));
             return grid.GetSize() == Size(0, 0);
         },
         {"newElements != NULL"},
         {}},
        {"Pool",
         [] {
             Pool pool("FailingPool", false);
             NextAllocationFails failure;
             // Setup needs two blocks and one check covers both; with one missing the pool must
             // not count as set up.
             pool.Setup(8, 4);
             return !pool.IsSetup();
         },
         {"block != NULL && bitmap != NULL"},
         {}},
        {"ArchivableImage",
         [] {
             Record record;
             ArchivableImage image;
             NextAllocationFails failure;
             image.Write(&record);
             // No part of the record may be counted as written when there is no buffer to hold it.
             return image.BufferSize() == 0 && image.WritePos() == 0;
         },
         {"buffer != NULL"},
         {}},
        {"Profiler",
         [] {
             // Declared before the profiler, so it outlives the profiler it is handed to.
             ArenaLoader loader;
             Profiler profiler;
             profiler.SetLibraryLoader(&loader);
             profiler.GetLibrarySetting().SetValue("arena.so");
             NextAllocationFails failure;
             // Toggle tries to connect here; the failed arena ends in an error message rather than
             // an assertion, and the profiler stays disconnected.
             profiler.Toggle(false);
             const bool isDisconnected = !profiler.IsConnected();
             profiler.Teardown();
             return isDisconnected;
         },
         {},
         {"Unable to load Telemetry"}},
        {"Polygon2",
         [] {
             RecordingArchive archive;
             // The count promises three vertices, but the room for them can't be allocated, so the
             // polygon must end empty rather than claim vertices it doesn't hold.
             archive.AddEntry("vertexCount", "3");
             for (int32_t i = 0; i < 3; ++i)
                 archive.AddEntry("vertex", "1, 2");
             Polygon2 polygon;
             NextAllocationFails failure;
             polygon.Read(archive);
             return polygon.vertices.Count() == 0;
         },
         {"newElements != NULL"},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so one owner's reports are not counted for the next.
        OutputCapture capture;
        EXPECT_TRUE(c.failAndCheck());
        EXPECT_EQ(c.asserts, capture.Asserts());
        EXPECT_EQ(c.errors, capture.Errors());
    }
}

TEST(TryAllocateTest, TheFailureLandsOnTheAllocationAskedForAndOnlyOnIt)
{
    DynamicVector<int32_t> first;
    DynamicVector<int32_t> second;
    DynamicVector<int32_t> third;
    OutputCapture capture;
    {
        // The argument is the number of allocations to let through first: with 1, the first vector
        // grows, the second fails and the third succeeds while the failure object is still alive.
        NextAllocationFails failure(1);
        first.SetMaxCount(4, false);
        second.SetMaxCount(4, false);
        third.SetMaxCount(4, false);
    }
    EXPECT_EQ(4, first.MaxCount());
    EXPECT_EQ(0, second.MaxCount());
    EXPECT_EQ(4, third.MaxCount());
    EXPECT_EQ(Strings{"newElements != NULL"}, capture.Asserts());
}
}
