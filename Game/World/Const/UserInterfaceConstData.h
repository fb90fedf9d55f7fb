// The "userInterface" section of the world constants: the constant data of the in-match user
// interface and the name tables the front end shows for enumerations. The inventory keeps its last
// consumableItemSlotCount buttons for consumable items.
#pragma once

#include "Core/Effect/EffectId.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Type/FixedArray.h"
#include "Game/Qor/Generated/QorEnums.h"
#include "Game/World/Ping/WorldPingChatData.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientAlertData.h"
#include "Game/WorldClient/WorldClientAlertType.h"

#include <cstdint>

class UserInterfaceConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    static constexpr float kMaxAlertFocusResetTime = 3600.0f;

    // seconds x scale as the HUD shows a time: " 1:05" (whole minutes, then seconds), "0.5" for a
    // second or less, "30" below a minute; whole hours count as minutes or seconds, days dropped
    // (more than 24 hours show as at most 24). Empty for no time at all, a negative time and
    // one that is not finite.
    static FixedString<256> FormatTime(float seconds, float scale);

    static constexpr int32_t kGoodRarityCount = 8;
    // The colour of a good of the rarity 0 to 7; opaque white for another.
    const Color& GetGoodRarityColor(int32_t rarity) const;
    const Color& GetGoodRarityDropShadowColor(int32_t rarity) const;

    // The player icon's overlay for the warning level 0 to 2, looked up again only after the brush
    // system moved on; null for another level or a brush the system does not know.
    Brush* GetWarningLevelOverlay(int32_t level) const;

    // The display name of the good type; empty for a value outside the table.
    const char* GetGoodTypeText(Qor::GoodType goodType) const;

    // Health bar fills of allies and enemies, and of the part a bar loses slowly.
    Color friendlyHealthColor = kOpaqueWhite;
    Color enemyHealthColor = kOpaqueWhite;
    Color laggedHealthColor = kOpaqueWhite;
    // Shield segments of health bars.
    Color allDamageShieldColor = kOpaqueWhite;
    Color magicDamageShieldColor = kOpaqueWhite;
    Color miniMapFrustrumColor = kOpaqueWhite;
    Color mainViewStatisticBarBackdropColor = kOpaqueWhite;
    // Per second, the rate at which a lagging bar part catches up with the bar.
    float delayPercentageChangeRate = 0.0f;
    // The feedback effects of a given command.
    EffectId movedToPositionEffect;
    EffectId movedToEntityEffect;
    EffectId attackedPositionEffect;
    EffectId attackedEntityEffect;
    EffectId usedAbilityOnFriendlyTargetEntityEffect;
    EffectId usedAbilityOnHostileTargetEntityEffect;
    EffectId captureTargetEffect;
    EffectId attachUnitToPetsEffect;
    // Minimap portrait underlays.
    BrushId activeHeroMiniMapPortraitUnderlay;
    BrushId friendlyHeroMiniMapPortraitUnderlay;
    BrushId enemyHeroMiniMapPortraitUnderlay;
    BrushId neutralHeroMiniMapPortraitUnderlay;
    BrushId friendlyUnitMiniMapPortraitUnderlay;
    BrushId enemyUnitMiniMapPortraitUnderlay;
    BrushId neutralUnitMiniMapPortraitUnderlay;
    BrushId friendlyTowerMiniMapPortraitUnderlay;
    BrushId enemyTowerMiniMapPortraitUnderlay;
    BrushId neutralTowerMiniMapPortraitUnderlay;
    BrushId friendlyRunestoneMiniMapPortraitUnderlay;
    BrushId enemyRunestoneMiniMapPortraitUnderlay;
    BrushId neutralRunestoneMiniMapPortraitUnderlay;
    // The quest glow around heroes on the minimap.
    Point questMiniMapHeroGlowSize;
    BrushId questMiniMapFriendlyHeroGlow;
    BrushId questMiniMapEnemyHeroGlow;
    EnumIndexedArray<WorldPingType, WorldPingChatData, kWorldPingTypeCount> worldPingChatDatas;
    // Seconds after which the alert display's focus starts again at the newest alert.
    float alertFocusResetTime = 0.0f;
    // One per WorldClientAlertType, each under "%sAlert" with the type's name.
    FixedArray<WorldClientAlertData, kWorldClientAlertTypeCount> alertDatas;
    // The name of a computer player without a hero yet, and the hero name of a seat without one.
    // Shop and try-hero texts.
    StringId noCostPriceText;
    StringId noItemSelectedPriceText;
    StringId tryHeroModeAssetAmountText;
    StringId randomAvatarAiName;
    StringId unassignedAvatarName;
    StringId combinedPlayerAvatarNameFormat;
    // Seconds after an escape that closed something before the next one may open the escape menu.
    float escapeUiStateEscapeMenuThrottleTime = 0.0f;
    // Pixels the cursor moves, and seconds it is held, before a drag starts.
    float draggableItemGuideButtonDragStartDistance = 0.0f;
    float draggableHudButtonDragStartDelay = 0.0f;
    float gameEventDisplayDuration = 0.0f;
    // At most the inventory's slots (PlayerItems::kInventorySlotCount).
    static constexpr int32_t kMaxConsumableItemSlotCount = 8;
    int32_t consumableItemSlotCount = 0;
    BrushId dragConsumableItemSlotUnderlay;
    BrushId dragNormalItemSlotUnderlay;
    BrushId emptyGlyphSlotOverlay;
    BrushId disabledByScriptGlyphSlotOverlay;
    BrushId emptyHeroGearSlotIcon;
    // The player icon's overlay for the warning levels 0 to 2.
    static constexpr int32_t kWarningLevelCount = 3;
    FixedArray<BrushId, kWarningLevelCount> warningLevelOverlays;
    // The name of each good rarity, 0 to 7.
    FixedArray<StringId, kGoodRarityCount> goodRarityStrings;
    EnumIndexedArray<Qor::GoodType, StringId, Qor::kGoodTypeCount> goodTypeStrings;
    FixedArray<Color, kGoodRarityCount> goodRarityColors = OpaqueWhites();
    FixedArray<Color, kGoodRarityCount> goodRarityDropShadowColors = OpaqueWhites();
    // Render frames the cursor rests on a button before its info card shows, and the seconds after
    // which that wait starts again.
    int32_t infoCardHoverDelayInRenderFrames = 0;
    float infoCardHoverDelayResetTime = 0.0f;

private:
    template <typename Fields>
    void VisitFields(Fields fields);

    static inline const Color kOpaqueWhite = Color(1.0f, 1.0f, 1.0f, 1.0f);
    static FixedArray<Color, kGoodRarityCount> OpaqueWhites();
};
