/*
 * Turns one JSON object into a game summary. Numbers and texts are overwritten and the lists are
 * assigned whole, so nothing of a previously read game remains.
 */
#include "Game/Qor/RestModels/QorGameSummary.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorGameSummary::ReadJson(const QorRestJsonObject& json)
{
    gameId = json.GetOptionalInt64("GameId");
    // Read by value name, while QorRatedGame reads the same enum by its number; the two getters
    // are not interchangeable.
    gameType = json.GetOptionalEnum<Qor::GameType>("GameType");
    worldGameModeId.Clear();
    worldGameModeId.Append(json.GetOptionalString("WorldGameModeId"));
    startTime = json.GetOptionalDateTime("StartTime");
    duration = json.GetOptionalFloat("Duration", 0.0f);
    teamIndex = json.GetOptionalInt("TeamIndex", 0);
    // Both team numbers fall back to 0, so they are equal when the service sends neither.
    winningTeamIndex = json.GetOptionalInt("WinningTeamIndex", 0);
    heroName.Clear();
    heroName.Append(json.GetOptionalString("HeroName"));
    skinName.Clear();
    skinName.Append(json.GetOptionalString("SkinName"));
    rewardName.Clear();
    rewardName.Append(json.GetOptionalString("RewardName"));
    disconnects = json.GetOptionalInt("Disconnects", 0);
    preGameExperience = json.GetOptionalInt("PreGameExperience", 0);
    nextLevelExperience = json.GetOptionalInt("NextLevelExperience", 0);
    experienceFromWin = json.GetOptionalInt("ExperienceFromWin", 0);
    experienceFromLoss = json.GetOptionalInt("ExperienceFromLoss", 0);
    experienceFromBoosts = json.GetOptionalInt("ExperienceFromBoosts", 0);
    trueSkillMuChange = json.GetOptionalFloat("TrueSkillMuChange", 0.0f);
    trueSkillSigmaChange = json.GetOptionalFloat("TrueSkillSigmaChange", 0.0f);
    heroLevel = json.GetOptionalInt("HeroLevel", 0);
    heroKills = json.GetOptionalInt("HeroKills", 0);
    heroKillAssists = json.GetOptionalInt("HeroKillAssists", 0);
    heroDeaths = json.GetOptionalInt("HeroDeaths", 0);
    // Assigned, so no Clear is needed. Skipped elements close the gap: 1, "x", 3 gives the two
    // entries 1 and 3, and positions can shift against the JSON.
    attributePoints = json.GetIntArray("AttributePoints");
    gearNames = json.GetStringArray("GearNames");
    itemNames = json.GetStringArray("ItemNames");
    glyphNames = json.GetStringArray("GlyphNames");
}
