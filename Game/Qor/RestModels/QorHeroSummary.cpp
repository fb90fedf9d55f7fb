/*
 * Reads a player's totals with one hero; QorPlayerSummary keeps a list of these and turns their
 * hero names into definition ids.
 */
#include "Game/Qor/RestModels/QorHeroSummary.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorHeroSummary::ReadJson(const QorRestJsonObject& json)
{
    heroName.Clear();
    heroName.Append(json.GetOptionalString("HeroName"));
    gamesPlayed = json.GetOptionalInt("GamesPlayed", 0);
    gamesWon = json.GetOptionalInt("GamesWon", 0);
    heroKills = json.GetOptionalInt("HeroKills", 0);
    heroKillAssists = json.GetOptionalInt("HeroKillAssists", 0);
    heroDeaths = json.GetOptionalInt("HeroDeaths", 0);
}
