/*
 * Loads and saves the experience constants and works out glyph point gains from the table of
 * points per level.
 */
#include "Game/World/Const/ExperienceConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ExperienceConstData)

template <typename Io>
void ExperienceConstData::Visit(Io& io)
{
    io.Float("localExperienceRewardRange", localExperienceRewardRange);
    io.Float("maxLastHeroAffectTime", maxLastHeroAffectTime);
    io.Array("experienceLevelThesholdCount", "experienceLevelTheshold", experienceLevelTheshold);
    io.Array("glyphPointsPerExperienceLevelsCount", "glyphPointsPerExperienceLevel", glyphPointsPerExperienceLevel);
    io.Float("heroKillScalarOnNextExperienceLevelDelta", heroKillScalarOnNextExperienceLevelDelta);
    io.Float("experienceScalarForLevelDeltaPerLevel", experienceScalarForLevelDeltaPerLevel);
    io.Float("groupExperienceBonusScalar", groupExperienceBonusScalar);
}

int32_t ExperienceConstData::GetGlyphPointsBetweenLevels(int32_t oldLevel, int32_t newLevel) const
{
    // Equal levels are reported as well, so call this only after a real rise in level.
    if (!ASSERT(newLevel > oldLevel))
        return 0;
    // Levels outside the table would read past it.
    if (!ASSERT(glyphPointsPerExperienceLevel.IsIndexValid(oldLevel)) ||
        !ASSERT(glyphPointsPerExperienceLevel.IsIndexValid(newLevel)))
        return 0;
    // The table holds running totals, so one subtraction covers several levels at once: with 3 at
    // index 2 and 7 at index 5, rising from 2 to 5 gives 4.
    return glyphPointsPerExperienceLevel[newLevel] - glyphPointsPerExperienceLevel[oldLevel];
}
