/*
 * Keeps one signed count per trait beside a wrapping sum of them all, which serves as the
 * checksum. Add moves both by the same delta, while a read stores counts directly and then sums
 * the whole array again. Writing lists the slots whose count is not 0.
 */
#include "Game/Entity/Unit/UnitTraitRefCounts.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Archive/CountedElements.h"

namespace
{
const IntFormat kTraitFormat = IntFormat::InRange(0, kUnitTraitCount - 1);
const ElementCountOptions kNonZeroTraitCountOptions{false, 0, kUnitTraitCount};
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitTraitRefCounts)

void UnitTraitRefCounts::Add(UnitTrait trait, int32_t delta)
{
    const int32_t slot = static_cast<int32_t>(trait);
    if (!ASSERT(counts.IsIndexValid(slot)))
        return;
    counts[slot] += delta;
    // Unsigned arithmetic makes a negative delta wrap to the right sum: with a sum of 5, a delta
    // of -1 adds 4294967295 and gives 4.
    countSum += static_cast<uint32_t>(delta);
    countSumChecked.Keep(countSum);
}

template <typename Io>
void UnitTraitRefCounts::Visit(Io& io)
{
    VisitOccupiedSlots(
        io, "nonZeroTraitCount", kNonZeroTraitCountOptions, kUnitTraitCount,
        [&](int32_t slot) { return counts[slot] != 0; },
        // Refused, the pairs that follow would be taken for the fields after them.
        [&](int32_t count) { return AcceptCountUpTo(io.archive, "nonZeroTraitCount", count, kUnitTraitCount); },
        [&](int32_t slot) {
            int32_t trait = slot;
            // A slot below 0 names no trait, so counts must not be indexed with it.
            int32_t refCount = slot >= 0 ? counts[slot] : 0;
            io.Int("trait", trait, kTraitFormat);
            // A count may be below zero after a removal too many, so it is read as a plain number.
            io.Int("refCount", refCount);
            if (!io.IsReading())
                return;
            // Checked before the store, since trait is used as the index below.
            if (trait < 0 || trait >= kUnitTraitCount)
            {
                io.archive.ReportErrorFormat("trait out of range. %d read but only 0 to %d allowed.", trait,
                                             kUnitTraitCount - 1);
                return;
            }
            counts[trait] = refCount;
        });
    // The stores above bypass countSum. Summing every slot also takes in the counts the archive
    // did not list, which keep their old values.
    if (io.IsReading())
    {
        countSum = SumAfresh();
        countSumChecked.Keep(countSum);
    }
}

uint32_t UnitTraitRefCounts::SumAfresh() const
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
        sum += static_cast<uint32_t>(counts[i]);
    return sum;
}

bool UnitTraitRefCounts::operator==(const UnitTraitRefCounts& rhs) const
{
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
    {
        if (counts[i] != rhs.counts[i])
            return false;
    }
    return true;
}

int32_t UnitTraitRefCounts::NonZeroCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
        count += counts[i] != 0 ? 1 : 0;
    return count;
}
