#include "Game/World/Const/UserInterfaceConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"

#include <cmath>

namespace
{
const Color kDefaultRarityColor(1.0f, 1.0f, 1.0f, 1.0f);
// Beyond these a value is a typing slip, not a tuning: a bar catching up a thousand times a second,
// a drag starting a screen away, an interface wait of more than an hour or ten thousand frames.
constexpr float kMaxUiBarCatchUpRate = 1000.0f;
constexpr float kMaxUiDragDistance = 4096.0f;
constexpr float kMaxUiSeconds = 3600.0f;
constexpr int32_t kMaxUiInfoCardHoverFrames = 10000;

FixedString<64> AlertDataLabel(int32_t alertTypeIndex)
{
    return FixedString<64>("%sAlert", ToString(static_cast<WorldClientAlertType>(alertTypeIndex)));
}

// The arrays whose count in the file must be their size: another count is reported by the archive.
template <typename T, int32_t N>
void ExactCountArray(FieldReader fields, const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
{
    ReadFixedArray(fields.archive, countLabel, itemLabel, array);
}

template <typename T, int32_t N>
void ExactCountArray(FieldWriter fields, const char* countLabel, const char* itemLabel, FixedArray<T, N>& array)
{
    WriteFixedArray(fields.archive, countLabel, itemLabel, array);
}
} // namespace

template <typename Fields>
void UserInterfaceConstData::VisitFields(Fields fields)
{
    fields.Color("friendlyHealthColor", friendlyHealthColor);
    fields.Color("enemyHealthColor", enemyHealthColor);
    fields.Color("laggedHealthColor", laggedHealthColor);
    fields.Color("allDamageShieldColor", allDamageShieldColor);
    fields.Color("magicDamageShieldColor", magicDamageShieldColor);
    fields.Color("miniMapFrustrumColor", miniMapFrustrumColor);
    fields.Color("mainViewStatisticBarBackdropColor", mainViewStatisticBarBackdropColor);
    fields.Float("delayPercentageChangeRate", delayPercentageChangeRate, 0.0f, kMaxUiBarCatchUpRate);
    fields.Field("movedToPositionEffect", movedToPositionEffect);
    fields.Field("movedToEntityEffect", movedToEntityEffect);
    fields.Field("attackedPositionEffect", attackedPositionEffect);
    fields.Field("attackedEntityEffect", attackedEntityEffect);
    fields.Field("usedAbilityOnFriendlyTargetEntityEffect", usedAbilityOnFriendlyTargetEntityEffect);
    fields.Field("usedAbilityOnHostileTargetEntityEffect", usedAbilityOnHostileTargetEntityEffect);
    fields.Field("captureTargetEffect", captureTargetEffect);
    fields.Field("attachUnitToPetsEffect", attachUnitToPetsEffect);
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
    fields.Object("worldPingChatDatas", worldPingChatDatas);
    fields.Float("alertFocusResetTime", alertFocusResetTime, 0.0f, kMaxAlertFocusResetTime);
    for (int32_t i = 0; i < kWorldClientAlertTypeCount; ++i)
        fields.Object(AlertDataLabel(i), alertDatas[i]);
    fields.Field("noCostPriceText", noCostPriceText);
    fields.Field("noItemSelectedPriceText", noItemSelectedPriceText);
    fields.Field("tryHeroModeAssetAmountText", tryHeroModeAssetAmountText);
    fields.Field("randomAvatarAiName", randomAvatarAiName);
    fields.Field("unassignedAvatarName", unassignedAvatarName);
    fields.Field("combinedPlayerAvatarNameFormat", combinedPlayerAvatarNameFormat);
    fields.Float("escapeUiStateEscapeMenuThrottleTime", escapeUiStateEscapeMenuThrottleTime, 0.0f, kMaxUiSeconds);
    fields.Float("draggableItemGuideButtonDragStartDistance", draggableItemGuideButtonDragStartDistance, 0.0f,
                 kMaxUiDragDistance);
    fields.Float("draggableHudButtonDragStartDelay", draggableHudButtonDragStartDelay, 0.0f, kMaxUiSeconds);
    fields.Float("gameEventDisplayDuration", gameEventDisplayDuration, 0.0f, kMaxUiSeconds);
    fields.Int("consumableItemSlotCount", consumableItemSlotCount, 0, kMaxConsumableItemSlotCount);
    fields.Field("dragConsumableItemSlotUnderlay", dragConsumableItemSlotUnderlay);
    fields.Field("dragNormalItemSlotUnderlay", dragNormalItemSlotUnderlay);
    fields.Field("emptyGlyphSlotOverlay", emptyGlyphSlotOverlay);
    fields.Field("disabledByScriptGlyphSlotOverlay", disabledByScriptGlyphSlotOverlay);
    fields.Field("emptyHeroGearSlotIcon", emptyHeroGearSlotIcon);
    ExactCountArray(fields, "playerIconWarningLevelOverlayCount", "warningLevelOverlay", warningLevelOverlays);
    ExactCountArray(fields, "goodRarityCount", "goodRarity", goodRarityStrings);
    fields.Object("goodTypeStrings", goodTypeStrings);
    ExactCountArray(fields, "goodRarityColorCount", "color", goodRarityColors);
    ExactCountArray(fields, "goodRarityDropShadowColorCount", "color", goodRarityDropShadowColors);
    fields.Int("infoCardHoverDelayInRenderFrames", infoCardHoverDelayInRenderFrames, 0, kMaxUiInfoCardHoverFrames);
    fields.Float("infoCardHoverDelayResetTime", infoCardHoverDelayResetTime, 0.0f, kMaxUiSeconds);
}

void UserInterfaceConstData::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void UserInterfaceConstData::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}

FixedArray<Color, UserInterfaceConstData::kGoodRarityCount> UserInterfaceConstData::OpaqueWhites()
{
    FixedArray<Color, kGoodRarityCount> colors;
    for (int32_t i = 0; i < kGoodRarityCount; ++i)
        colors[i] = kDefaultRarityColor;
    return colors;
}

const Color& UserInterfaceConstData::GetGoodRarityColor(int32_t rarity) const
{
    return goodRarityColors.IsIndexValid(rarity) ? goodRarityColors[rarity] : kDefaultRarityColor;
}

const Color& UserInterfaceConstData::GetGoodRarityDropShadowColor(int32_t rarity) const
{
    return goodRarityDropShadowColors.IsIndexValid(rarity) ? goodRarityDropShadowColors[rarity] : kDefaultRarityColor;
}

Brush* UserInterfaceConstData::GetWarningLevelOverlay(int32_t level) const
{
    return warningLevelOverlays.IsIndexValid(level) ? warningLevelOverlays[level].GetBrush() : nullptr;
}

const char* UserInterfaceConstData::GetGoodTypeText(Qor::GoodType goodType) const
{
    const int32_t index = static_cast<int32_t>(goodType);
    return goodTypeStrings.IsIndexValid(index) ? goodTypeStrings[index].GetText() : "";
}

FixedString<256> UserInterfaceConstData::FormatTime(float seconds, float scale)
{
    // Doubles, and remainders by fmod, keep the parts exact for the largest finite times.
    const double time = static_cast<double>(seconds) * static_cast<double>(scale);
    if (!std::isfinite(time) || !(time > 0.0))
        return FixedString<256>();
    const double withinHour = std::fmod(time, 3600.0);
    double hours = std::floor(time / 3600.0);
    // Hours beyond a day lose whole days until at most 24 are left, worked out at once.
    if (hours > 24.0)
    {
        hours = std::floor(std::fmod(time, 86400.0) / 3600.0);
        if (hours == 0.0)
            hours = 24.0;
    }
    const double minutes = std::floor(withinHour / 60.0);
    const double secondsPart = withinHour - minutes * 60.0;
    if (minutes > 0.0)
        return FixedString<256>("%2.0f:%02.0f", hours * 60.0 + minutes, secondsPart);
    if (secondsPart > 0.0)
        return FixedString<256>(secondsPart <= 1.0 ? "%2.1f" : "%2.0f", hours * 3600.0 + secondsPart);
    return FixedString<256>();
}
