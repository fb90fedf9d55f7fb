// The check of an object that keeps the total of its parts' kept sums (a unit, a player): each
// change, made in turn through a part's writer, moves the object's checksum to the sum of its parts
// asked afresh, and the object asked again with nothing changed answers the same. A writer that
// misses its mark leaves the total where it was, or (in a build with assertions) is reported stale.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

template <typename Part>
struct KeptPartChange
{
    const char* part;
    std::function<void(Part&)> change;
};

template <typename Part, typename Changes, typename ChecksumOf, typename SumOfParts>
void ExpectEachKeptPartChangeMovesTheTotal(Part& part, const Changes& changes, const ChecksumOf& checksumOf,
                                           const SumOfParts& sumOfParts)
{
    for (const KeptPartChange<Part>& c : changes)
    {
        SCOPED_TRACE(c.part);
        const int32_t before = checksumOf();
        c.change(part);
        const int32_t after = checksumOf();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, sumOfParts(part));
        EXPECT_EQ(checksumOf(), after);
    }
}
