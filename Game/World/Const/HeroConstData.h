// The "hero" section of the world constants: the thresholds of the hero screens, the texts and
// icons of attack types and strengths, the search words of traits and factions, and the list of
// heroes.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/String/StringIdList.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/World/Const/HeroEntry.h"
#include "Game/World/Const/HeroTypeData.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class HeroConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The definitions of the heroes that are not held back before their release.
    void ValidateEntityDefIds(const char* requestedBy) override;

    // Whether the hero at that index of the list may be picked: false for a pre-release hero and,
    // after the report, for an index outside the list.
    bool IsHeroEnabled(int32_t avatarIndex) const;
    // The definition of the hero at that index; an empty id, after the report, outside the list.
    EntityDefId GetHeroDefId(int32_t index) const;
    // The first search word of the trait, which names the trait in the front end; "" after the
    // report when the trait has none.
    const char* GetSearchTraitText(UnitSearchTrait searchTrait) const;

    int32_t startingGlyphPoints = 0;
    // Seconds within which damage counts as an assist.
    float assistTimeThreshold = 0.0f;
    // Seconds of history the death summary shows.
    float deathSummaryHistoryThreshold = 0.0f;
    // Kills over one enemy that make a domination.
    int32_t dominationAmountThreshold = 0;
    // Seconds a hero stays marked as the target of its side, and the fade of that mark.
    float teamTargetHeroTimeThreshold = 0.0f;
    float teamTargetHeroFadeDuration = 0.0f;
    int32_t attributeRatingMax = 0;
    EnumIndexedArray<UnitAttributeRatingType, BrushId, kUnitAttributeRatingTypeCount> attributeRatingIcons;
    int32_t maxHeroesPerLobbyPage = 0;
    float debugSpecialAbilityDebugTimeScalar = 0.0f;
    float debugAttackAbilityDebugTimeScalar = 0.0f;
    BrushId traitRatingIcon;
    EnumIndexedArray<HeroAttackType, HeroTypeData, kHeroAttackTypeCount> attackTypeDatas;
    EnumIndexedArray<HeroAttackRangeType, StringId, kHeroAttackRangeTypeCount> attackRangeTypeStrings;
    EnumIndexedArray<HeroAttackDamageType, StringId, kHeroAttackDamageTypeCount> attackDamageTypeStrings;
    StringId attackTypeDamageRatingText;
    EnumIndexedArray<HeroStrengthType, HeroTypeData, kHeroStrengthTypeCount> strengthTypeDatas;
    StringId strengthTypeDamageRatingText;
    EnumIndexedArray<UnitSearchTrait, StringIdList, kUnitSearchTraitCount> searchTraitStrings;
    EnumIndexedArray<UnitFactionType, StringIdList, kUnitFactionTypeCount> factionSearchStrings;
    DynamicVector<HeroEntry> hero;

private:
    template <typename Io>
    void Visit(Io& io);
};
