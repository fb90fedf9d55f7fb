#include "Game/World/Const/HeroConstData.h"

#include "Core/Utility/Output.h"

void HeroConstData::Read(Archive& archive)
{
    archive.ReadInt("startingGlyphPoints", startingGlyphPoints);
    archive.ReadFloat("assistTimeThreshold", assistTimeThreshold);
    archive.ReadFloat("deathSummaryHistoryThreshold", deathSummaryHistoryThreshold);
    archive.ReadInt("dominationAmountThreshold", dominationAmountThreshold);
    archive.ReadFloat("teamTargetHeroTimeThreshold", teamTargetHeroTimeThreshold);
    archive.ReadFloat("teamTargetHeroFadeDuration", teamTargetHeroFadeDuration);
    archive.ReadInt("attributeRatingMax", attributeRatingMax);
    archive.ReadObject("attributeRatingIcons", attributeRatingIcons);
    archive.ReadInt("maxHeroesPerLobbyPage", maxHeroesPerLobbyPage);
    archive.ReadFloat("debugSpecialAbilityDebugTimeScalar", debugSpecialAbilityDebugTimeScalar);
    archive.ReadFloat("debugAttackAbilityDebugTimeScalar", debugAttackAbilityDebugTimeScalar);
    archive.ReadField("traitRatingIcon", traitRatingIcon);
    archive.ReadObject("attackTypeDatas", attackTypeDatas);
    archive.ReadObject("attackRangeTypeStrings", attackRangeTypeStrings);
    archive.ReadObject("attackDamageTypeStrings", attackDamageTypeStrings);
    archive.ReadField("attackTypeDamageRatingText", attackTypeDamageRatingText);
    archive.ReadObject("strengthTypeDatas", strengthTypeDatas);
    archive.ReadField("strengthTypeDamageRatingText", strengthTypeDamageRatingText);
    archive.ReadObject("searchTraitStrings", searchTraitStrings);
    archive.ReadObject("factionSearchStrings", factionSearchStrings);
    ReadDynamicVector(archive, "heroCount", "hero", hero);
}

void HeroConstData::Write(Archive& archive)
{
    archive.WriteInt("startingGlyphPoints", startingGlyphPoints);
    archive.WriteFloat("assistTimeThreshold", assistTimeThreshold);
    archive.WriteFloat("deathSummaryHistoryThreshold", deathSummaryHistoryThreshold);
    archive.WriteInt("dominationAmountThreshold", dominationAmountThreshold);
    archive.WriteFloat("teamTargetHeroTimeThreshold", teamTargetHeroTimeThreshold);
    archive.WriteFloat("teamTargetHeroFadeDuration", teamTargetHeroFadeDuration);
    archive.WriteInt("attributeRatingMax", attributeRatingMax);
    archive.WriteObject("attributeRatingIcons", attributeRatingIcons);
    archive.WriteInt("maxHeroesPerLobbyPage", maxHeroesPerLobbyPage);
    archive.WriteFloat("debugSpecialAbilityDebugTimeScalar", debugSpecialAbilityDebugTimeScalar);
    archive.WriteFloat("debugAttackAbilityDebugTimeScalar", debugAttackAbilityDebugTimeScalar);
    archive.WriteField("traitRatingIcon", traitRatingIcon);
    archive.WriteObject("attackTypeDatas", attackTypeDatas);
    archive.WriteObject("attackRangeTypeStrings", attackRangeTypeStrings);
    archive.WriteObject("attackDamageTypeStrings", attackDamageTypeStrings);
    archive.WriteField("attackTypeDamageRatingText", attackTypeDamageRatingText);
    archive.WriteObject("strengthTypeDatas", strengthTypeDatas);
    archive.WriteField("strengthTypeDamageRatingText", strengthTypeDamageRatingText);
    archive.WriteObject("searchTraitStrings", searchTraitStrings);
    archive.WriteObject("factionSearchStrings", factionSearchStrings);
    WriteDynamicVector(archive, "heroCount", "hero", hero);
}

void HeroConstData::ValidateEntityDefIds(const char* requestedBy)
{
    for (const HeroEntry& entry : hero)
    {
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
    if (!ASSERT_AS(strings.Count() > 0, "searchTraitStrings.At(searchTrait).stringIds.Count() > 0"))
        return "";
    return strings.At(0).GetText();
}
