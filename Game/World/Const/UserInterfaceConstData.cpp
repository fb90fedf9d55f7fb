/*
 * Archives the user interface constants through one Visit, run by a reader or a writer, and
 * answers lookups on the loaded values. Lookups by rarity, level or type check the index first and
 * fall back to white, null, an empty text or the first entry. Separate calls load, preload and
 * release the resources behind some of the fields, so loading belongs after Read has filled them.
 * Backdrop sizes and time texts are worked out from the arguments alone.
 */
#include "Game/World/Const/UserInterfaceConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"

#include <cmath>

namespace
{
// Needs static storage because the rarity colour getters return a reference to it; a local white
// would dangle.
const Color kDefaultRarityColor(1.0f, 1.0f, 1.0f, 1.0f);
// Beyond these a value is a typing slip, not a tuning: a bar catching up a thousand times a second,
// a drag starting a screen away, an interface wait of more than an hour or ten thousand frames.
constexpr float kMaxUiBarCatchUpRate = 1000.0f;
constexpr float kMaxUiDragDistance = 4096.0f;
constexpr float kMaxUiSeconds = 3600.0f;
constexpr int32_t kMaxUiInfoCardHoverFrames = 10000;

FixedString<64> ResourceBarColorDataLabel(int32_t resourceTypeIndex)
{
    // Returned by value, so the text lives until the end of the call to Object that uses it. A
    // type named X gives "XColorData", so renaming a type also changes its label in the archive.
    return FixedString<64>("%sColorData", ToString(static_cast<AbilityResourceType>(resourceTypeIndex)));
}

FixedString<64> FloatingTextDataLabel(int32_t floatingTextTypeIndex)
{
    return FixedString<64>("%sFloatingText", ToString(static_cast<MainViewFloatingTextType>(floatingTextTypeIndex)));
}

FixedString<64> AlertDataLabel(int32_t alertTypeIndex)
{
    return FixedString<64>("%sAlert", ToString(static_cast<WorldClientAlertType>(alertTypeIndex)));
}

// The arrays whose count in the file must be their size: another count is reported by the archive.
template <typename T, int32_t N>
void ExactCountArray(FieldReader fields, const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
{
    // The type of fields picks this overload or the writing one, so Visit makes the same call in
    // both directions. N is deduced from the array, which makes its declared size the required
    // count.
    ReadFixedArray(fields.archive, countLabel, itemLabel, array);
}

template <typename T, int32_t N>
void ExactCountArray(FieldWriter fields, const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
{
    WriteFixedArray(fields.archive, countLabel, itemLabel, array);
}
} // namespace

template <typename Fields>
void UserInterfaceConstData::Visit(Fields fields)
{
    // Reader and writer both run this list, so a label changed here changes for both at once, and
    // archives written with the old label no longer match.
    fields.Color("friendlyHealthColor", friendlyHealthColor);
    fields.Color("enemyHealthColor", enemyHealthColor);
    fields.Color("laggedHealthColor", laggedHealthColor);
    // A plain FixedArray has no names for its elements, so each gets a label built from its type;
    // a new type adds a field without a change here.
    for (int32_t i = 0; i < kAbilityResourceTypeCount; ++i)
        fields.Object(ResourceBarColorDataLabel(i), resourceBarColorDatas[i]);
    fields.Color("allDamageShieldColor", allDamageShieldColor);
    fields.Color("magicDamageShieldColor", magicDamageShieldColor);
    fields.Object("healthBarUnitColors", healthBarUnitColors);
    fields.Object("miniMapUnitColors", miniMapUnitColors);
    fields.Object("underCursorUnitColors", underCursorUnitColors);
    fields.Object("selectedBillboardUnitColors", selectedBillboardUnitColors);
    fields.Object("bandBoxedBillboardUnitColors", bandBoxedBillboardUnitColors);
    fields.Color("miniMapFrustrumColor", miniMapFrustrumColor);
    fields.Color("friendlyHeroStealthOutlineColor", friendlyHeroStealthOutlineColor);
    fields.Color("pickupUnitOutlineColor", pickupUnitOutlineColor);
    fields.Color("mainViewStatisticBarBackdropColor", mainViewStatisticBarBackdropColor);
    fields.Object("largeAbilityCooldownOverlayRenderData", largeAbilityCooldownOverlayRenderData);
    fields.Object("smallAbilityCooldownOverlayRenderData", smallAbilityCooldownOverlayRenderData);
    fields.Object("abilityChargesCooldownOverlayRenderData", abilityChargesCooldownOverlayRenderData);
    fields.Object("mainViewHeroOverlay", mainViewHeroOverlay);
    fields.Object("mainViewNonHeroStatus", mainViewNonHeroStatus);
    fields.Object("mainViewNonHeroCompositeStatus", mainViewNonHeroCompositeStatus);
    fields.Object("abilityLevelPipBarRenderData", abilityLevelPipBarRenderData);
    fields.Float("delayPercentageChangeRate", delayPercentageChangeRate, 0.0f, kMaxUiBarCatchUpRate);
    fields.Field("movedToPositionEffect", movedToPositionEffect);
    fields.Field("movedToEntityEffect", movedToEntityEffect);
    fields.Field("attackedPositionEffect", attackedPositionEffect);
    fields.Field("attackedEntityEffect", attackedEntityEffect);
    fields.Field("usedAbilityOnFriendlyTargetEntityEffect", usedAbilityOnFriendlyTargetEntityEffect);
    fields.Field("usedAbilityOnHostileTargetEntityEffect", usedAbilityOnHostileTargetEntityEffect);
    fields.Field("captureTargetEffect", captureTargetEffect);
    fields.Field("attachUnitToPetsEffect", attachUnitToPetsEffect);
    for (int32_t i = 0; i < kMainViewFloatingTextTypeCount; ++i)
        fields.Object(FloatingTextDataLabel(i), floatingTextDatas[i]);
    fields.Object("billboards", billboards);
    fields.Field("activeHeroMiniMapPortraitUnderlay", activeHeroMiniMapPortraitUnderlay);
    fields.Field("friendlyHeroMiniMapPortraitUnderlay", friendlyHeroMiniMapPortraitUnderlay);
    fields.Field("enemyHeroMiniMapPortraitUnderlay", enemyHeroMiniMapPortraitUnderlay);
    fields.Field("neutralHeroMiniMapPortraitUnderlay", neutralHeroMiniMapPortraitUnderlay);
    fields.Field("friendlyUnitMiniMapPortraitUnderlay", friendlyUnitMiniMapPortraitUnderlay);
    fields.Field("enemyUnitMiniMapPortraitUnderlay", enemyUnitMiniMapPortraitUnderlay);
    fields.Field("neutralUnitMiniMapPortraitUnderlay", neutralUnitMiniMapPortraitUnderlay);
    fields.Field("friendlyTowerMiniMapPortraitUnderlay", friendlyTowerMiniMapPortraitUnderlay);
    fields.Field("enemyTowerMiniMapPortraitUnderlay", enemyTowerMiniMapPortraitUnderlay);
    fields.Field("neutralTowerMiniMapPortraitUnderlay", neutralTowerMiniMapPortraitUnderlay);
    fields.Field("friendlyRunestoneMiniMapPortraitUnderlay", friendlyRunestoneMiniMapPortraitUnderlay);
    fields.Field("enemyRunestoneMiniMapPortraitUnderlay", enemyRunestoneMiniMapPortraitUnderlay);
    fields.Field("neutralRunestoneMiniMapPortraitUnderlay", neutralRunestoneMiniMapPortraitUnderlay);
    fields.Point("questMiniMapHeroGlowSize", questMiniMapHeroGlowSize);
    fields.Field("questMiniMapFriendlyHeroGlow", questMiniMapFriendlyHeroGlow);
    fields.Field("questMiniMapEnemyHeroGlow", questMiniMapEnemyHeroGlow);
    fields.Object("questMiniMapDatas", questMiniMapDatas);
    fields.Object("worldPingChatDatas", worldPingChatDatas);
    fields.Float("alertFocusResetTime", alertFocusResetTime, 0.0f, kMaxAlertFocusResetTime);
    for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        fields.Object(AlertDataLabel(i), alertDatas[i]);
    fields.Object("pingRenderDefs", pingRenderDefs);
    fields.Field("noCostPriceText", noCostPriceText);
    fields.Field("noItemSelectedPriceText", noItemSelectedPriceText);
    fields.Field("tryHeroModeAssetAmountText", tryHeroModeAssetAmountText);
    fields.Object("meshOutlineForUnderCursorUnit", meshOutlineForUnderCursorUnit);
    fields.Object("meshOutlineForStealthedAlliedUnits", meshOutlineForStealthedAlliedUnits);
    fields.Object("meshOutlineForPickUpUnits", meshOutlineForPickUpUnits);
    fields.Field("randomAvatarAiName", randomAvatarAiName);
    fields.Field("unassignedAvatarName", unassignedAvatarName);
    fields.Field("combinedPlayerAvatarNameFormat", combinedPlayerAvatarNameFormat);
    fields.Float("escapeUiStateEscapeMenuThrottleTime", escapeUiStateEscapeMenuThrottleTime, 0.0f, kMaxUiSeconds);
    fields.Float("draggableItemGuideButtonDragStartDistance", draggableItemGuideButtonDragStartDistance, 0.0f,
                 kMaxUiDragDistance);
    fields.Float("draggableHudButtonDragStartDelay", draggableHudButtonDragStartDelay, 0.0f, kMaxUiSeconds);
    fields.Float("gameEventDisplayDuration", gameEventDisplayDuration, 0.0f, kMaxUiSeconds);
    // The bound of 8 keeps the consumable buttons from outnumbering the inventory's slots.
    fields.Int("consumableItemSlotCount", consumableItemSlotCount, 0, kMaxConsumableItemSlotCount);
    // The statistics sit in the section itself, each under its attribute's name.
    for (int32_t i = 0; i < kUnitAttributeTypeCount; ++i)
        fields.Object(ToString(static_cast<UnitAttributeType>(i)), unitStatDatas[i]);
    fields.Field("dragConsumableItemSlotUnderlay", dragConsumableItemSlotUnderlay);
    fields.Field("dragNormalItemSlotUnderlay", dragNormalItemSlotUnderlay);
    fields.Field("emptyGlyphSlotOverlay", emptyGlyphSlotOverlay);
    fields.Field("disabledByScriptGlyphSlotOverlay", disabledByScriptGlyphSlotOverlay);
    fields.Field("emptyHeroGearSlotIcon", emptyHeroGearSlotIcon);
    ExactCountArray(fields, "playerIconWarningLevelOverlayCount", "warningLevelOverlay", warningLevelOverlays);
    fields.Object("goodStoreTagDatas", goodStoreTagDatas);
    ExactCountArray(fields, "goodRarityCount", "goodRarity", goodRarityStrings);
    fields.Object("goodTypeStrings", goodTypeStrings);
    fields.Object("gearFilterTraitStrings", gearFilterTraitStrings);
    // This table and the next share the item label "color"; only their count labels differ. Both
    // need 8 entries, one for each rarity the getters accept.
    ExactCountArray(fields, "goodRarityColorCount", "color", goodRarityColors);
    ExactCountArray(fields, "goodRarityDropShadowColorCount", "color", goodRarityDropShadowColors);
    fields.Object("gameTypeStrings", gameTypeStrings);
    fields.Object("matchSearchQueueTypeNames", matchSearchQueueTypeNames);
    fields.Object("matchSearchQueueTypeDescs", matchSearchQueueTypeDescs);
    fields.Object("matchMakingGameModeNames", matchMakingGameModeNames);
    fields.Object("matchMakingGameModeDescs", matchMakingGameModeDescs);
    fields.Object("matchMakingPlayerModeNames", matchMakingPlayerModeNames);
    fields.Object("matchMakingPlayerModeDescs", matchMakingPlayerModeDescs);
    fields.Object("matchTypeStrings", matchTypeStrings);
    fields.Object("lobbyModeNames", lobbyModeNames);
    fields.Object("lobbyModeDescs", lobbyModeDescs);
    fields.Object("voiceChatData", voiceChatData);
    fields.Object("regionShortNameStrings", regionShortNameStrings);
    fields.Object("regionLongNameStrings", regionLongNameStrings);
    fields.Object("recordPlaybackSpeedStrings", recordPlaybackSpeedStrings);
    // Counted in rendered frames, so the wait depends on the frame rate: 30 frames last half a
    // second at 60 frames per second.
    fields.Int("infoCardHoverDelayInRenderFrames", infoCardHoverDelayInRenderFrames, 0, kMaxUiInfoCardHoverFrames);
    fields.Float("infoCardHoverDelayResetTime", infoCardHoverDelayResetTime, 0.0f, kMaxUiSeconds);
    fields.Object("steamLeaderboardScopeNames", steamLeaderboardScopeNames);
    fields.Object("steamLeaderboardScopeDescs", steamLeaderboardScopeDescs);
    fields.Float("holdMoveUpdateInterval", holdMoveUpdateInterval, 0.0f, kMaxUiSeconds);
}

// Visit is a template defined in this file alone, so Read and Write are generated here, where it
// can be instantiated.
DEFINE_READ_WRITE_THROUGH_VISIT(UserInterfaceConstData)

FixedArray<Color, UserInterfaceConstData::kGoodRarityCount> UserInterfaceConstData::OpaqueWhites()
{
    // Initialises both rarity colour tables, so a section that was never read still yields white
    // for rarities 0 to 7.
    FixedArray<Color, kGoodRarityCount> colors;
    for (int32_t i = 0; i < kGoodRarityCount; ++i)
        colors[i] = kDefaultRarityColor;
    return colors;
}

const Color& UserInterfaceConstData::GetGoodRarityColor(int32_t rarity) const
{
    // Rarity 7 is the last table entry; 8 or -1 gets the shared white.
    return goodRarityColors.IsIndexValid(rarity) ? goodRarityColors[rarity] : kDefaultRarityColor;
}

const Color& UserInterfaceConstData::GetGoodRarityDropShadowColor(int32_t rarity) const
{
    return goodRarityDropShadowColors.IsIndexValid(rarity) ? goodRarityDropShadowColors[rarity] : kDefaultRarityColor;
}

Brush* UserInterfaceConstData::GetWarningLevelOverlay(int32_t level) const
{
    // Level 3 is already out of range and skips the brush lookup, so callers have to handle null.
    return warningLevelOverlays.IsIndexValid(level) ? warningLevelOverlays[level].GetBrush() : nullptr;
}

const char* UserInterfaceConstData::GetGoodTypeText(Qor::GoodType goodType) const
{
    const int32_t index = static_cast<int32_t>(goodType);
    return goodTypeStrings.IsIndexValid(index) ? goodTypeStrings[index].GetText() : "";
}

void UserInterfaceConstData::LoadResources()
{
    // Covers every ping kind; pair it with ReleaseResources, which walks the same entries.
    for (int32_t i = 0; i < kWorldPingTypeCount; ++i)
        pingRenderDefs[i].RenderSetup();
}

void UserInterfaceConstData::ReleaseResources()
{
    for (int32_t i = 0; i < kWorldPingTypeCount; ++i)
        pingRenderDefs[i].RenderTeardown();
}

void UserInterfaceConstData::PreloadCommandEffects() const
{
    // The list holds addresses, so the effects are used in place and not copied. A command effect
    // added to the class needs an entry here as well as in Visit, or it is not preloaded.
    for (const EffectId* effect :
         {&movedToPositionEffect, &movedToEntityEffect, &attackedPositionEffect, &attackedEntityEffect,
          &usedAbilityOnFriendlyTargetEntityEffect, &usedAbilityOnHostileTargetEntityEffect, &captureTargetEffect,
          &attachUnitToPetsEffect})
        effect->PreloadResources();
}

void UserInterfaceConstData::LoadCooldownOverlayTextures()
{
    for (CooldownOverlayRenderData* overlay :
         {&largeAbilityCooldownOverlayRenderData, &smallAbilityCooldownOverlayRenderData,
          &abilityChargesCooldownOverlayRenderData})
    {
        // An overlay that holds its texture is skipped, so a repeated call loads only what is
        // absent.
        if (!overlay->overlayTexture.IsHeld())
            overlay->LoadTexture();
    }
}

void UserInterfaceConstData::ReleaseCooldownOverlayTextures()
{
    largeAbilityCooldownOverlayRenderData.ReleaseTexture();
    smallAbilityCooldownOverlayRenderData.ReleaseTexture();
    abilityChargesCooldownOverlayRenderData.ReleaseTexture();
}

const PingDef& UserInterfaceConstData::GetPingRenderDef(WorldPingType pingType, bool isOnUnit, bool isFriendly) const
{
    const int32_t index = static_cast<int32_t>(pingType);
    // ASSERT_AS reports a failure and yields the condition, so execution goes on. The method
    // returns a reference and has no null to give, hence entry 0, where the two flags still choose
    // the variant.
    if (!ASSERT_AS(pingRenderDefs.IsIndexValid(index), "IsIndexValid(i)"))
        return pingRenderDefs[0].Def(isOnUnit, isFriendly);
    return pingRenderDefs[index].Def(isOnUnit, isFriendly);
}

Point UserInterfaceConstData::GetBackdropSize(const UnitStatusBackdropData& backdrop, int32_t abilityResourceCount,
                                              bool hasHealth, bool hasLifetime)
{
    // Health takes precedence over lifetime: a unit with both gets a health size, and hasLifetime
    // is not looked at.
    if (hasHealth)
    {
        if (abilityResourceCount == 1)
            return backdrop.healthAndOneResourceSize;
        // Reached for every count but 1. A count of 2 is reported and then treated like 0, giving
        // healthSize.
        ASSERT_AS(abilityResourceCount == 0, "abilityResourceCount == 0");
        return backdrop.healthSize;
    }
    if (hasLifetime)
        return backdrop.lifeTimeOnlySize;
    ASSERT_AS(false, "false");
    return Point();
}

const char* UserInterfaceConstData::FormatUnitStat(UnitAttributeType type, const PerLevelUnitValueQuery& query) const
{
    // Invalid returns quietly, so it is tested before the check that reports a bad index.
    if (type == UnitAttributeType::Invalid)
        return "";
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT_AS(unitStatDatas.IsIndexValid(index), "IsIndexValid(i)"))
        return "";
    // The caps apply to the finished value, and the capped number is what gets formatted. Each
    // statistic has its own buffer, so texts of two different statistics can be held side by side.
    return unitStatDatas[index].FormatValue(query.ApplyCaps(query.CalculateUncappedValue()));
}

FixedString<256> UserInterfaceConstData::FormatTime(float seconds, float scale)
{
    // Doubles, and remainders by fmod, keep the parts exact for the largest finite times.
    const double time = static_cast<double>(seconds) * static_cast<double>(scale);
    // Infinity and NaN must leave before fmod, which would return NaN for them. The product of two
    // finite floats cannot overflow a double, so only non-finite arguments fail the first test.
    if (!std::isfinite(time) || !(time > 0.0))
        return FixedString<256>();
    // Taken from the full time; dropping whole days below does not change it, as a day is a whole
    // number of hours.
    const double withinHour = std::fmod(time, 3600.0);
    double hours = std::floor(time / 3600.0);
    // Hours beyond a day lose whole days until at most 24 are left, worked out at once.
    if (hours > 24.0)
    {
        // 49.5 hours are 178200 seconds; modulo 86400 that leaves 5400, so 1 hour. 48.5 hours
        // leave 1800, so 0 hours, raised to 24. A time of 24.5 hours floors to 24 and does not
        // enter this branch.
        hours = std::floor(std::fmod(time, 86400.0) / 3600.0);
        if (hours == 0.0)
            hours = 24.0;
    }
    // withinHour is below 3600, so minutes run from 0 to 59.
    const double minutes = std::floor(withinHour / 60.0);
    const double secondsPart = withinHour - minutes * 60.0;
    // Hours have no field of their own: 3665 seconds split into 1 hour, 1 minute and 5 seconds,
    // shown as "61:05". With at most 24 hours left, the minute figure ends at 24 * 60 + 59 = 1499.
    if (minutes > 0.0)
        return FixedString<256>("%2.0f:%02.0f", hours * 60.0 + minutes, secondsPart);
    // The seconds part alone picks the format, while the number printed includes the hours: 0.5
    // gives "0.5", 3600.5 gives "3600.5" and 3630 gives "3630". The width of 2 pads a single
    // digit, so 5 becomes " 5".
    if (secondsPart > 0.0)
        return FixedString<256>(secondsPart <= 1.0 ? "%2.1f" : "%2.0f", hours * 3600.0 + secondsPart);
    return FixedString<256>();
}
