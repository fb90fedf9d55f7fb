// What the front end, the statistics, try-hero mode and computer players know of a hero: how it
// attacks, how hard it hits, what it is strong at, where it can be tried, the statistic its wins
// count for and the kit computer players give it. Read under "hero" for Hero definitions only.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/Hero/UnitHeroSteamStatsDef.h"
#include "Game/Entity/Unit/Hero/UnitHeroStrengthDef.h"
#include "Game/Entity/Unit/Hero/UnitHeroTryHeroDef.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include <cstdint>

class UnitHeroDef : public Archivable
{
public:
    static constexpr int32_t kMaxStrengthCount = 8;
    static constexpr int32_t kMaxRating = 3;

    // "attackType", "damageRating", "strengthCount"/"strength", "tryHero", "steamStats",
    // "aiHeroKit". More than eight strengths are reported and none of them is read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Reports each fault on its own line, led by defName.
    void Validate(const char* defName) const;

    // Melee or ranged; an invalid range type asserts and matches nothing.
    bool MatchesRangeType(HeroAttackRangeType rangeType) const;
    bool HasStrength(HeroStrengthType strengthType) const;
    // Physical, magic or hybrid; Invalid (asserted) for an attack type outside the six.
    static HeroAttackDamageType GetDamageGroup(HeroAttackType attackType);
    // Invalid (asserted) for an attack type outside the six.
    static HeroAttackRangeType GetRangeType(HeroAttackType attackType);

    HeroAttackType attackType = HeroAttackType::Invalid;
    // 0 to 3.
    int32_t damageRating = 0;
    FixedVector<UnitHeroStrengthDef, kMaxStrengthCount> strengths;
    UnitHeroTryHeroDef tryHero;
    UnitHeroSteamStatsDef steamStats;
    PlayerSlotHeroKit aiHeroKit;

private:
    template <typename Io>
    void Visit(Io& io);
};
