/*
 * Loads and saves the hero settings and answers questions about the hero list by position. A
 * hero's index in that list is how callers refer to it, so the order of the entries matters. The
 * pre-release flag decides both whether a hero is enabled and whether its definition is resolved
 * during validation.
 */
#include "Game/World/Const/HeroConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroConstData)

template <typename Io>
void HeroConstData::Visit(Io& io)
{
    io.Int("startingGlyphPoints", startingGlyphPoints);
    io.Float("assistTimeThreshold", assistTimeThreshold);
    io.Float("deathSummaryHistoryThreshold", deathSummaryHistoryThreshold);
    io.Int("dominationAmountThreshold", dominationAmountThreshold);
    io.Float("teamTargetHeroTimeThreshold", teamTargetHeroTimeThreshold);
    io.Float("teamTargetHeroFadeDuration", teamTargetHeroFadeDuration);
    io.Int("attributeRatingMax", attributeRatingMax);
    io.Object("attributeRatingIcons", attributeRatingIcons);
    io.Int("maxHeroesPerLobbyPage", maxHeroesPerLobbyPage);
    io.Float("debugSpecialAbilityDebugTimeScalar", debugSpecialAbilityDebugTimeScalar);
    io.Float("debugAttackAbilityDebugTimeScalar", debugAttackAbilityDebugTimeScalar);
    io.Field("traitRatingIcon", traitRatingIcon);
    io.Object("attackTypeDatas", attackTypeDatas);
    io.Object("attackRangeTypeStrings", attackRangeTypeStrings);
    io.Object("attackDamageTypeStrings", attackDamageTypeStrings);
    io.Field("attackTypeDamageRatingText", attackTypeDamageRatingText);
    io.Object("strengthTypeDatas", strengthTypeDatas);
    io.Field("strengthTypeDamageRatingText", strengthTypeDamageRatingText);
    io.Object("searchTraitStrings", searchTraitStrings);
    io.Object("factionSearchStrings", factionSearchStrings);
    io.DynamicList("heroCount", "hero", hero);
}

void HeroConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (const HeroEntry& entry : hero)
    {
        // Skipping pre-release heroes lets the list carry an entry whose definition does not
        // resolve yet.
        if (!entry.isPreRelease)
            entry.id.ResolveOrFail(requestedBy);
    }
}

bool HeroConstData::IsHeroEnabled(int32_t avatarIndex) const
{
    if (!ASSERT(hero.IsIndexValid(avatarIndex)))
        return false;
    return !hero[avatarIndex].isPreRelease;
}

EntityDefId HeroConstData::GetHeroDefId(int32_t index) const
{
    // The pre-release flag plays no part here, so a caller that needs a hero open to players must
    // also ask IsHeroEnabled.
    if (!ASSERT(hero.IsIndexValid(index)))
        return EntityDefId();
    return hero[index].id;
}

const char* HeroConstData::GetSearchTraitText(UnitSearchTrait searchTrait) const
{
    const int32_t traitIndex = static_cast<int32_t>(searchTrait);
    if (!ASSERT(searchTraitStrings.IsIndexValid(traitIndex)))
        return "";
    const StringIdList& strings = searchTraitStrings[traitIndex];
    // A valid trait can still have an empty list, and At(0) below needs at least one entry.
    if (!ASSERT_AS(strings.Count() > 0, "searchTraitStrings.At(searchTrait).stringIds.Count() > 0"))
        return "";
    // The order of the words matters: for a list of "tank" and "sturdy" this gives "tank".
    return strings.At(0).GetText();
}
