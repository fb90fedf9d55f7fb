#include "Support/ScopedAllocationCount.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
// Where each case's allocation is kept until it is freed, so that the compiler cannot leave out
// an allocation nothing reads.
void* volatile g_kept = nullptr;

struct AllocationCase
{
    const char* name;
    void (*allocate)();
    void (*release)();
    uint64_t everyAllocation;
    uint64_t programOnly;
};

void ReleaseWithFree()
{
    std::free(g_kept);
}

void ReleaseWithSdl()
{
    SDL_free(g_kept);
}

const AllocationCase kCases[] = {
    {"operator new from the program", [] { g_kept = new int(1); }, [] { delete static_cast<int*>(g_kept); }, 1, 1},
    {"malloc from the program", [] { g_kept = std::malloc(16); }, ReleaseWithFree, 1, 1},
    // The C library allocates for the program: the program's own allocation.
    {"strdup from the program", [] { g_kept = strdup("text"); }, ReleaseWithFree, 1, 1},
    // Another library allocates in its own code: not the program's.
    {"SDL_strdup inside SDL", [] { g_kept = SDL_strdup("text"); }, ReleaseWithSdl, 1, 0},
    {"nothing", [] {}, [] {}, 0, 0},
};

// Each build counts by its own means (the sanitizer's hook, or the counting allocator that takes the
// C library's place): both tell every allocation and tell the program's apart alike.
TEST(ScopedAllocationCountTest, CountsEveryAllocationOrTheProgramsOwnInEveryBuild)
{
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    for (const AllocationCase& allocation : kCases)
    {
        SCOPED_TRACE(allocation.name);
        for (const ScopedAllocationCount::Scope scope :
             {ScopedAllocationCount::Scope::EveryAllocation, ScopedAllocationCount::Scope::ProgramOnly})
        {
            uint64_t counted = 0;
            {
                const ScopedAllocationCount count(scope);
                allocation.allocate();
                counted = count.Count();
            }
            allocation.release();
            EXPECT_EQ(counted, scope == ScopedAllocationCount::Scope::ProgramOnly ? allocation.programOnly
                                                                                  : allocation.everyAllocation);
        }
    }
}
} // namespace
