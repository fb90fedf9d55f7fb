// One ability set of a unit definition: its attack and its special and emote slots, each an index
// into the definition's list of abilities (-1 for none).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class UnitAbilitySetDef : public Archivable
{
public:
    static constexpr int32_t kMaxSpecialCount = 5;
    static constexpr int32_t kMaxEmoteCount = 4;

    // "attackIndex", "specialCount"/"special", "emoteCount"/"emote"; a list beyond its limit is
    // refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t attackIndex = -1;
    FixedVector<int32_t, kMaxSpecialCount> specials;
    FixedVector<int32_t, kMaxEmoteCount> emotes;

private:
    template <typename Io>
    void Visit(Io& io);
};
