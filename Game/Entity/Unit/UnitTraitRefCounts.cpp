#include "Game/Entity/Unit/UnitTraitRefCounts.h"

#include "Core/Archive/CountedElements.h"

namespace
{
const IntFormat kTraitFormat = IntFormat::InRange(0, kUnitTraitCount - 1);
const ElementCountOptions kNonZeroTraitCountOptions{false, 0, kUnitTraitCount};
}

void UnitTraitRefCounts::Read(Archive& archive)
{
    ReadCountedElements(
        archive, "nonZeroTraitCount", kNonZeroTraitCountOptions,
        [&](int32_t count) {
            if (count <= kUnitTraitCount)
                return true;
            archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.",
                                      "nonZeroTraitCount", count, kUnitTraitCount);
            // The pairs that follow would be taken for the fields after them.
            archive.MarkFailed();
            return false;
        },
        [&]() {
            int32_t trait = -1;
            int32_t refCount = 0;
            archive.ReadInt("trait", trait, kTraitFormat);
            // A count may be below zero after a removal too many, so it is read as a plain number.
            archive.ReadInt("refCount", refCount);
            if (trait < 0 || trait >= kUnitTraitCount)
            {
                archive.ReportErrorFormat("trait out of range. %d read but only 0 to %d allowed.", trait,
                                          kUnitTraitCount - 1);
                return;
            }
            counts[trait] = refCount;
        });
}

void UnitTraitRefCounts::Write(Archive& archive)
{
    int32_t next = 0;
    WriteCountedElements(archive, "nonZeroTraitCount", NonZeroCount(), kNonZeroTraitCountOptions, [&](int32_t) {
        while (counts[next] == 0)
            ++next;
        archive.WriteInt("trait", next, kTraitFormat);
        archive.WriteInt("refCount", counts[next]);
        ++next;
    });
}

void UnitTraitRefCounts::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
        sum += static_cast<uint32_t>(counts[i]);
    checksum = static_cast<int32_t>(sum);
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
