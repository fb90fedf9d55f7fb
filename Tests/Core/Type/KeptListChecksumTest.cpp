/*
 * Checks a checksum kept for a list, which must be summed again after any operation that changes
 * the list's elements. One test runs a table of such operations and compares the kept sum with one
 * computed directly from the list. The others use lists of pointers, summed by the ids behind
 * them, where an id can change while the pointer stays the same.
 */
#include "Core/Type/KeptListChecksum.h"

#include "Support/ExpectOneStaleReport.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
// What a list of entity references sums of an entity: its id.
struct Identified
{
    int32_t id = 0;
    int32_t GetId() const { return id; }
};

class KeptListChecksumTest : public testing::Test
{
protected:
    OutputCapture capture;
    // Members are built in this order and destroyed in reverse, so the registry exists before the
    // two factories and outlives them.
    PoolRegistryScope poolRegistry;
    ListNodeFactory factory{"TestListNodeFactory", List<int32_t>::kNodeSize, 64};
    ListNodeFactory idFactory{"TestIdListNodeFactory", List<Identified*>::kNodeSize, 64};
};
} // namespace

TEST_F(KeptListChecksumTest, EveryOperationThatChangesTheElementsMovesTheSum)
{
    struct Case
    {
        const char* name;
        std::function<void(List<int32_t>& list, List<int32_t>& other)> change;
    };
    const Case cases[] = {
        {"push back", [](List<int32_t>& list, List<int32_t>&) { list.PushBack(9); }},
        {"insert at the front", [](List<int32_t>& list, List<int32_t>&) { list.Insert(list.Begin(), 9); }},
        {"erase", [](List<int32_t>& list, List<int32_t>&) { list.Erase(list.Begin()); }},
        {"remove", [](List<int32_t>& list, List<int32_t>&) { list.TryRemove(3); }},
        {"clear", [](List<int32_t>& list, List<int32_t>&) { list.Clear(); }},
        {"assign", [](List<int32_t>& list, List<int32_t>& other) { list = other; }},
        {"swap", [](List<int32_t>& list, List<int32_t>& other) { list.Swap(other); }},
        {"sort", [](List<int32_t>& list, List<int32_t>&) { list.Sort([](int32_t a, int32_t b) { return a < b; }); }},
        {"splice in",
         [](List<int32_t>& list, List<int32_t>& other) {
             list.Splice(list.Begin(), other, other.Begin(), other.End(), other.Count());
         }},
        {"splice out",
         [](List<int32_t>& list, List<int32_t>& other) {
             // Moves every node of the list into the other one, so the list under test changes as
             // the source of a splice, not its target.
             other.Splice(other.End(), list, list.Begin(), list.End(), list.Count());
         }},
        {"merge", [](List<int32_t>& list,
                     List<int32_t>& other) { list.Merge(other, [](int32_t a, int32_t b) { return a < b; }); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        List<int32_t> list(&factory);
        List<int32_t> other(&factory);
        // Left unsorted on purpose: sorting 5, 3, 8 has to change the order, or the sort case
        // would not move the sum.
        for (int32_t value : {5, 3, 8})
            list.PushBack(value);
        other.PushBack(1);
        other.PushBack(2);
        KeptListChecksum<int32_t> kept;
        const uint32_t before = kept.Get(list);
        EXPECT_EQ(before, list.Checksum());
        EXPECT_EQ(kept.Get(list), before);
        c.change(list, other);
        // Guards the next check: if a case left the real sum as it was, a kept sum that was never
        // renewed would pass as well.
        EXPECT_NE(list.Checksum(), before);
        EXPECT_EQ(kept.Get(list), list.Checksum());
    }
}

TEST_F(KeptListChecksumTest, AnEntityTakenOutBeforeItsMemoryIsReusedMovesTheSumByItsNewId)
{
    Identified pooled{4};
    Identified other{6};
    List<Identified*> list(&idFactory);
    list.PushBack(&other);
    list.PushBack(&pooled);
    KeptListChecksum<Identified*> kept;
    EXPECT_EQ(kept.Get(list), list.IdChecksum());
    list.TryRemove(&pooled);
    EXPECT_EQ(kept.Get(list), list.IdChecksum());
    // The same memory as another entity, listed again at the same place.
    pooled.id = 11;
    // The list again holds the same pointers in the same order as at the first sum, so only the
    // new id tells the two states apart.
    list.PushBack(&pooled);
    const uint32_t reused = kept.Get(list);
    EXPECT_EQ(reused, list.IdChecksum());
    // An element at index i adds i + (i + 1) * id: the id 6 at index 0 gives 6, and the id 11 at
    // index 1 gives 1 + 22, together 29.
    EXPECT_EQ(reused, 0u + 1u * 6u + 1u + 2u * 11u);
}

TEST_F(KeptListChecksumTest, AValueWrittenInPlaceIsReportedAndSummedAfreshInABuildWithAssertions)
{
    Identified pooled{4};
    List<Identified*> list(&idFactory);
    list.PushBack(&pooled);
    KeptListChecksum<Identified*> kept;
    EXPECT_EQ(kept.Get(list), 1u * 4u);
    // A listed entity released without leaving the list: its memory shows another id.
    pooled.id = 7;
#ifdef NDEBUG
    // Writing the id is no operation on the list, so nothing renews the sum and the old 4 is still
    // answered.
    EXPECT_EQ(kept.Get(list), 1u * 4u);
#else
    // The first call reports the mismatch and keeps the fresh 7, so the second adds no report.
    ExpectOneStaleReport([&] { return kept.Get(list) == 1u * 7u && kept.Get(list) == 1u * 7u; });
#endif
}
