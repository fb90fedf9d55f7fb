// The three amplified-use states an ability use carries into the buffs, pending damages and
// world actions it starts: for each, whether the use is amplified and the level it then takes
// instead of the ability's own (-1 for none).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class AbilityAmplifiedUseState : public Archivable, public Checksummable
{
public:
    // "isAmplified", "overrideLevel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The flag as 0 or 1 plus the level.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const AbilityAmplifiedUseState& rhs) const
    {
        return isAmplified == rhs.isAmplified && overrideLevel == rhs.overrideLevel;
    }

    bool isAmplified = false;
    int32_t overrideLevel = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

class AbilityAmplifiedUseStates : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kCount = 3;

    // "AbilityAmplifiedUseStateCount", which must be 3, then each "AbilityAmplifiedUseState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // i + (i + 1) x each state's checksum.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const AbilityAmplifiedUseStates& rhs) const;

    FixedArray<AbilityAmplifiedUseState, kCount> states;

private:
    template <typename Io>
    void Visit(Io& io);
};
