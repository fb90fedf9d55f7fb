/*
 * Checks one checksum kept for a group of lists together. Each case changes a single list, and the
 * kept sum must then equal the lists' id checksums added up afresh. The lists hold pointers and
 * are summed by id, so the last test also reuses an entity's memory under a new id.
 */
#include "Core/Type/KeptListGroupChecksum.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
// What a list of entity references sums of an entity: its id.
struct ListedEntity
{
    int32_t id = 0;
    int32_t GetId() const { return id; }
};

class KeptListGroupChecksumTest : public testing::Test
{
protected:
    OutputCapture capture;
    // Declared before the factory so that it is built first and destroyed last.
    PoolRegistryScope poolRegistry;
    ListNodeFactory factory{"TestListNodeFactory", List<ListedEntity*>::kNodeSize, 64};
};
} // namespace

// Any list of the group that changes, alone, is summed again with the others; a group left alone
// keeps its sum.
TEST_F(KeptListGroupChecksumTest, AChangeOfAnyOneListMovesTheSumOfTheGroup)
{
    using Ids = List<ListedEntity*>;
    struct Case
    {
        const char* name;
        std::function<void(Ids& first, Ids& second, Ids& third)> change;
    };
    ListedEntity a{3};
    ListedEntity b{5};
    ListedEntity c{8};
    const Case cases[] = {
        {"first appended", [&](Ids& first, Ids&, Ids&) { first.PushBack(&c); }},
        {"second cleared", [](Ids&, Ids& second, Ids&) { second.Clear(); }},
        {"third refilled with another",
         [&](Ids&, Ids&, Ids& third) {
             // The list has one element before and after, so its length alone would not reveal the
             // change from id 8 to id 5.
             third.Clear();
             third.PushBack(&b);
         }},
        {"second erased and refilled in another order",
         [&](Ids&, Ids& second, Ids&) {
             // The same two entities in the other order: ids 3, 5 sum to 3 + (1 + 2 * 5) = 14, and
             // 5, 3 to 5 + (1 + 2 * 3) = 12.
             second.Clear();
             second.PushBack(&b);
             second.PushBack(&a);
         }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Ids first(&factory);
        Ids second(&factory);
        Ids third(&factory);
        first.PushBack(&a);
        second.PushBack(&a);
        second.PushBack(&b);
        third.PushBack(&c);
        KeptListGroupChecksum<ListedEntity*, 3> kept;
        const auto fresh = [&] { return first.IdChecksum() + second.IdChecksum() + third.IdChecksum(); };
        const uint32_t before = kept.Get(first, second, third);
        EXPECT_EQ(before, fresh());
        EXPECT_EQ(kept.Get(first, second, third), before);
        each.change(first, second, third);
        // Shows that the case really moves the sum; otherwise a stale kept value would satisfy the
        // check below.
        EXPECT_NE(fresh(), before);
        EXPECT_EQ(kept.Get(first, second, third), fresh());
    }
}

TEST_F(KeptListGroupChecksumTest, AnEntityTakenOutBeforeItsMemoryIsReusedMovesTheSumByItsNewId)
{
    ListedEntity pooled{4};
    ListedEntity other{6};
    List<ListedEntity*> first(&factory);
    List<ListedEntity*> second(&factory);
    first.PushBack(&pooled);
    second.PushBack(&other);
    KeptListGroupChecksum<ListedEntity*, 2> kept;
    // Positions start again in each list, so both ids have weight 1 and the group gives 4 + 6 =
    // 10.
    EXPECT_EQ(kept.Get(first, second), 1u * 4u + 1u * 6u);
    first.TryRemove(&pooled);
    // The emptied first list adds nothing, which leaves the 6 of the second.
    EXPECT_EQ(kept.Get(first, second), 1u * 6u);
    // The same memory as another entity, listed again at the same place.
    pooled.id = 11;
    first.PushBack(&pooled);
    EXPECT_EQ(kept.Get(first, second), 1u * 11u + 1u * 6u);
}
