/*
 * Reads one hero's challenge result; each field is overwritten, with 0 points when the key is
 * missing.
 */
#include "Game/Qor/RestModels/QorLastHitChallengeHeroInfo.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorLastHitChallengeHeroInfo::ReadJson(const QorRestJsonObject& json)
{
    heroName.Clear();
    heroName.Append(json.GetOptionalString("HeroName"));
    points = json.GetOptionalInt("Points", 0);
    time = json.GetOptionalDateTime("Time");
}
