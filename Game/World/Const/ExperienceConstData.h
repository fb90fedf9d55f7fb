// The "experience" section of the world constants: experience ranges, the fifteen level
// thresholds and the glyph points owned at each level.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class ExperienceConstData : public WorldConstData
{
public:
    static constexpr int kExperienceLevelCount = 15;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The glyph points gained from oldLevel up to newLevel (both 0 .. 14, newLevel above
    // oldLevel); otherwise reported and 0.
    int32_t GetGlyphPointsBetweenLevels(int32_t oldLevel, int32_t newLevel) const;

    // Range within which units share the experience of a kill.
    float localExperienceRewardRange = 0.0f;
    // Seconds for which the last hero to affect a unit counts.
    float maxLastHeroAffectTime = 0.0f;
    // Experience needed for each level.
    FixedArray<float, kExperienceLevelCount> experienceLevelTheshold;
    // Glyph points owned at each level.
    FixedArray<int32_t, kExperienceLevelCount> glyphPointsPerExperienceLevel;
    float heroKillScalarOnNextExperienceLevelDelta = 0.0f;
    float experienceScalarForLevelDeltaPerLevel = 0.0f;
    float groupExperienceBonusScalar = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
