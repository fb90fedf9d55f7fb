/*
 * Reads a player's record and derives two things from it: the numbers for an experience bar and
 * the definition ids of the heroes with most wins. The bar is worked out anew on each call, while
 * the ids are cached in the object. ReadJson empties that cache, and the next request for the ids
 * rebuilds it from the hero names.
 */
#include "Game/Qor/RestModels/QorPlayerSummary.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorRestJsonObject.h"
#include "Game/World/Goods/GoodLibrary.h"

namespace
{
constexpr float kFullBar = 100.0f;
}

void QorPlayerSummary::ReadJson(const QorRestJsonObject& json)
{
    level = json.GetInt("Level");
    experience = json.GetInt("Experience");
    experienceNeededForCurrentLevel = json.GetInt("ExperienceNeededForCurrentLevel");
    experienceNeededForNextLevel = json.GetInt("ExperienceNeededForNextLevel");
    karmaLevel = json.GetOptionalInt("KarmaLevel", 0);
    karmaPoints = json.GetOptionalInt("KarmaPoints", 0);
    rewardPoints = json.GetOptionalInt("RewardPoints", 0);
    totalWins = json.GetInt("TotalWins");
    totalGames = json.GetInt("TotalGames");
    totalGameDisconnects = json.GetInt("TotalGameDisconnects");
    recentGames.Clear();
    json.GetObjectArray("RecentGames", &recentGames);
    mostWinHeroes.Clear();
    json.GetObjectArray("MostWinHeroes", &mostWinHeroes);
    // The getter rebuilds only an empty list, so ids left here would be returned for the new
    // heroes.
    mostWinHeroDefIds.Clear();
}

QorExperienceProgress QorPlayerSummary::GetExperienceProgress() const
{
    QorExperienceProgress progress;
    if (experienceNeededForNextLevel == 0)
    {
        progress.value = kFullBar;
        progress.range = kFullBar;
        progress.fullRange = kFullBar;
        return progress;
    }
    // The service's numbers may be anything: the differences are taken without overflow.
    const int64_t range =
        static_cast<int64_t>(experienceNeededForNextLevel) - static_cast<int64_t>(experienceNeededForCurrentLevel);
    progress.range = static_cast<float>(range);
    progress.fullRange = progress.range;
    // The value stays 0 here, while range and fullRange keep the span as computed, 0 or negative.
    if (range < 1)
        return progress;
    // Counted from the start of the level: with 1000 needed for this level, 1500 for the next and
    // 1200 experience, the value is 200 of a range of 500.
    const int64_t value = static_cast<int64_t>(experience) - static_cast<int64_t>(experienceNeededForCurrentLevel);
    ASSERT_AS(value <= range, "nextLevelExperience >= currentExperience");
    progress.value = static_cast<float>(value);
    return progress;
}

const DynamicVector<EntityDefId>& QorPlayerSummary::GetMostWinHeroDefIds()
{
    // Emptiness is the only sign that the ids must be built; without heroes the loop simply has
    // nothing to do.
    if (mostWinHeroDefIds.Count() == 0)
    {
        for (const QorHeroSummary& hero : mostWinHeroes)
        {
            // The name comes from the service: one outside the hero goods' naming names no hero.
            if (!hero.heroName.IsEmpty() && !GoodLibrary::IsGoodNameOfType(hero.heroName, Qor::GoodType::Hero))
            {
                REPORT_ERROR("QorPlayerSummary : most-win hero is no hero good : %s", hero.heroName.GetBuffer());
                // An empty id is added rather than nothing, so that index i here still belongs to
                // mostWinHeroes[i].
                mostWinHeroDefIds.PushBack(EntityDefId());
                continue;
            }
            mostWinHeroDefIds.PushBack(GoodLibrary::GetGoodEntityDefId(hero.heroName, Qor::GoodType::Hero));
        }
    }
    return mostWinHeroDefIds;
}
