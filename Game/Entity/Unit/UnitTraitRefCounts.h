// How many sources grant each dynamic trait of a unit: one signed count per trait. Archived as the
// traits whose count is not 0, so a unit without dynamic traits writes one count.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/UnitTrait.h"

#include <cstdint>

class UnitTraitRefCounts : public Archivable, public Checksummable
{
public:
    UnitTraitRefCounts() = default;

    // "nonZeroTraitCount", then per listed trait "trait" (0 to 129) and "refCount"; counts not
    // listed stay as they are. The state may come from a save or a host's rejoin snapshot: more
    // listed traits than there are, or a trait outside the enumeration, is reported and not stored.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The plain wrapping sum of the counts; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(countSumChecked.Get([this] { return SumAfresh(); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return countSumChecked; }

    // Moves one trait's count by delta; the sum of the counts follows, so a checksum does not add
    // up every trait of every unit.
    void Add(UnitTrait trait, int32_t delta);
    int32_t operator[](UnitTrait trait) const { return counts[static_cast<int32_t>(trait)]; }
    bool operator==(const UnitTraitRefCounts& rhs) const;

private:
    int32_t NonZeroCount() const;
    uint32_t SumAfresh() const;

    FixedArray<int32_t, kUnitTraitCount> counts;
    // The wrapping sum of counts, moved by every Add and summed again after a read.
    uint32_t countSum = 0;
    PartKeptChecksum countSumChecked;

    template <typename Io>
    void Visit(Io& io);
};
