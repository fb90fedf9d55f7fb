// One finished game as the player saw it: its kind, times, teams, the hero and kit played and the
// experience it brought, from a player's summary or a page of the player's games.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorGameSummary
{
public:
    // Every member is optional; the game type is read by its value name, an unknown one silently
    // Invalid; attribute points that are no integers are skipped.
    void ReadJson(const QorRestJsonObject& json);

    int64_t gameId = 0;
    Qor::GameType gameType = Qor::GameType::Invalid;
    DynamicString worldGameModeId;
    DateTime startTime;
    float duration = 0.0f;
    int32_t teamIndex = 0;
    int32_t winningTeamIndex = 0;
    DynamicString heroName;
    DynamicString skinName;
    DynamicString rewardName;
    int32_t disconnects = 0;
    int32_t preGameExperience = 0;
    int32_t nextLevelExperience = 0;
    int32_t experienceFromWin = 0;
    int32_t experienceFromLoss = 0;
    int32_t experienceFromBoosts = 0;
    float trueSkillMuChange = 0.0f;
    float trueSkillSigmaChange = 0.0f;
    int32_t heroLevel = 0;
    int32_t heroKills = 0;
    int32_t heroKillAssists = 0;
    int32_t heroDeaths = 0;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    DynamicVector<DynamicString> itemNames;
    DynamicVector<DynamicString> glyphNames;
};
