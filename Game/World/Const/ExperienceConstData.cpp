#include "Game/World/Const/ExperienceConstData.h"

#include "Core/Utility/Output.h"

void ExperienceConstData::Read(Archive& archive)
{
    archive.ReadFloat("localExperienceRewardRange", localExperienceRewardRange);
    archive.ReadFloat("maxLastHeroAffectTime", maxLastHeroAffectTime);
    ReadFixedArray(archive, "experienceLevelThesholdCount", "experienceLevelTheshold", experienceLevelTheshold);
    ReadFixedArray(archive, "glyphPointsPerExperienceLevelsCount", "glyphPointsPerExperienceLevel",
                   glyphPointsPerExperienceLevel);
    archive.ReadFloat("heroKillScalarOnNextExperienceLevelDelta", heroKillScalarOnNextExperienceLevelDelta);
    archive.ReadFloat("experienceScalarForLevelDeltaPerLevel", experienceScalarForLevelDeltaPerLevel);
    archive.ReadFloat("groupExperienceBonusScalar", groupExperienceBonusScalar);
}

void ExperienceConstData::Write(Archive& archive)
{
    archive.WriteFloat("localExperienceRewardRange", localExperienceRewardRange);
    archive.WriteFloat("maxLastHeroAffectTime", maxLastHeroAffectTime);
    WriteFixedArray(archive, "experienceLevelThesholdCount", "experienceLevelTheshold", experienceLevelTheshold);
    WriteFixedArray(archive, "glyphPointsPerExperienceLevelsCount", "glyphPointsPerExperienceLevel",
                    glyphPointsPerExperienceLevel);
    archive.WriteFloat("heroKillScalarOnNextExperienceLevelDelta", heroKillScalarOnNextExperienceLevelDelta);
    archive.WriteFloat("experienceScalarForLevelDeltaPerLevel", experienceScalarForLevelDeltaPerLevel);
    archive.WriteFloat("groupExperienceBonusScalar", groupExperienceBonusScalar);
}

int32_t ExperienceConstData::GetGlyphPointsBetweenLevels(int32_t oldLevel, int32_t newLevel) const
{
    if (!ASSERT(newLevel > oldLevel))
        return 0;
    // Levels outside the table would read past it.
    if (!ASSERT(glyphPointsPerExperienceLevel.IsIndexValid(oldLevel)) ||
        !ASSERT(glyphPointsPerExperienceLevel.IsIndexValid(newLevel)))
        return 0;
    return glyphPointsPerExperienceLevel[newLevel] - glyphPointsPerExperienceLevel[oldLevel];
}
