// Three flags of a unit that the world's scripts and quests keep (its `script` component).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class UnitScriptFlags : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kFlagCount = 3;

    // "scriptFlagCount", which must be 3, then three "scriptFlag"; another count is reported and
    // no flag is read.
    void Read(Archive& archive) override { ReadFixedArray(archive, "scriptFlagCount", "scriptFlag", flags); }
    void Write(Archive& archive) override { WriteFixedArray(archive, "scriptFlagCount", "scriptFlag", flags); }
    // The number of set flags; overwrites the argument. Inline, so that a unit's checksum sums the
    // flags without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = 0;
        for (int32_t i = 0; i < kFlagCount; ++i)
            checksum += flags[i] ? 1 : 0;
    }

    bool& operator[](int32_t i) { return flags[i]; }
    bool operator[](int32_t i) const { return flags[i]; }
    bool operator==(const UnitScriptFlags& rhs) const;

private:
    FixedArray<bool, kFlagCount> flags;
};
