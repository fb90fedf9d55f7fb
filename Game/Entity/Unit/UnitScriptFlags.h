// Three flags of a unit that the world's scripts and quests keep (its `script` component).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"

#include <cstdint>

class UnitScriptFlags : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kFlagCount = 3;

    // "scriptFlagCount", which must be 3, then three "scriptFlag"; another count is reported and
    // no flag is read.
    void Read(Archive& archive) override
    {
        ReadFixedArray(archive, "scriptFlagCount", "scriptFlag", flags);
        flagsSum.MarkChanged();
    }
    void Write(Archive& archive) override { WriteFixedArray(archive, "scriptFlagCount", "scriptFlag", flags); }
    // The number of set flags; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(flagsSum.Get([this] {
            uint32_t set = 0;
            for (int32_t i = 0; i < kFlagCount; ++i)
                set += flags[i] ? 1u : 0u;
            return set;
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return flagsSum; }

    // A flag given to be written is taken as changed.
    bool& operator[](int32_t i)
    {
        flagsSum.MarkChanged();
        return flags[i];
    }
    bool operator[](int32_t i) const { return flags[i]; }
    bool operator==(const UnitScriptFlags& rhs) const;

private:
    FixedArray<bool, kFlagCount> flags;
    // Marked wherever a flag is given to be written or the flags are read.
    PartKeptChecksum flagsSum;
};
