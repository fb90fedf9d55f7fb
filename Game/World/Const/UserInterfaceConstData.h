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
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitRelationColors.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/Render/MainViewHeroOverlayDef.h"
#include "Game/Render/UserInterfaceBillboardDef.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/ServiceRecords/QorStoreEnums.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/UserInterface/CooldownOverlayRenderData.h"
#include "Game/UserInterface/PipBarRenderData.h"
#include "Game/UserInterface/UnitStatusBackdropData.h"
#include "Game/UserInterface/UnitStatusBarsData.h"
#include "Game/Window/Hud/PingRenderDef.h"
#include "Game/World/Const/GoodStoreTagData.h"
#include "Game/World/Const/MainViewNonHeroStatus.h"
#include "Game/World/Const/MeshOutline.h"
#include "Game/World/Const/QuestMiniMapIcons.h"
#include "Game/World/Const/ResourceBarColorData.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/Const/VoiceChatIcons.h"
#include "Game/World/Ping/WorldPingChatData.h"
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientAlertData.h"
#include "Game/WorldClient/WorldClientAlertType.h"

#include <cstdint>

class PerLevelUnitValueQuery;

class UserInterfaceConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    static constexpr float kMaxAlertFocusResetTime = 3600.0f;

    // The decal textures of the pings' 3D looks: loaded for the variants shown in the 3D view,
    // given back for every variant of every kind.
    void LoadResources();
    void ReleaseResources();
    // Loads the eight command feedback effects ahead of their first use.
    void PreloadCommandEffects() const;
    // Loads the textures of those of the three cooldown overlays that hold none.
    void LoadCooldownOverlayTextures();
    // Gives the three cooldown overlays' textures back and forgets them.
    void ReleaseCooldownOverlayTextures();
    // The variant of a ping of the kind on a unit (friendly or not) or on the ground; for a kind
    // outside the six, reported, the first kind's.
    const PingDef& GetPingRenderDef(WorldPingType pingType, bool isOnUnit, bool isFriendly) const;
    // The backdrop's size behind the bars of a unit that is not a hero: with health, the size with
    // one resource bar or with none (another resource count is reported and takes none); without
    // health, the size with a lifetime bar alone, else, reported, (0, 0).
    static Point GetBackdropSize(const UnitStatusBackdropData& backdrop, int32_t abilityResourceCount, bool hasHealth,
                                 bool hasLifetime);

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

    // The statistic's capped value of the query as its UnitStatData writes it, kept there until
    // the next call for that statistic; empty for Invalid and, reported, for a type outside the
    // table.
    const char* FormatUnitStat(UnitAttributeType type, const PerLevelUnitValueQuery& query) const;

    // Health bar fills of allies and enemies, and of the part a bar loses slowly.
    Color friendlyHealthColor = kOpaqueWhite;
    Color enemyHealthColor = kOpaqueWhite;
    Color laggedHealthColor = kOpaqueWhite;
    // One per AbilityResourceType, each under "%sColorData" with the type's name.
    FixedArray<ResourceBarColorData, kAbilityResourceTypeCount> resourceBarColorDatas;
    // Shield segments of health bars.
    Color allDamageShieldColor = kOpaqueWhite;
    Color magicDamageShieldColor = kOpaqueWhite;
    // By the unit's relation to the active player: health bars, minimap dots, the unit under the
    // cursor, and the billboards of selected and band-boxed units.
    UnitRelationColors healthBarUnitColors;
    UnitRelationColors miniMapUnitColors;
    UnitRelationColors underCursorUnitColors;
    UnitRelationColors selectedBillboardUnitColors;
    UnitRelationColors bandBoxedBillboardUnitColors;
    Color miniMapFrustrumColor = kOpaqueWhite;
    // The outlines of an allied hero in stealth and of a unit to pick up.
    Color friendlyHeroStealthOutlineColor = kOpaqueWhite;
    Color pickupUnitOutlineColor = kOpaqueWhite;
    Color mainViewStatisticBarBackdropColor = kOpaqueWhite;
    // Cooldown sweeps of large and small ability buttons and of ability charges.
    CooldownOverlayRenderData largeAbilityCooldownOverlayRenderData;
    CooldownOverlayRenderData smallAbilityCooldownOverlayRenderData;
    CooldownOverlayRenderData abilityChargesCooldownOverlayRenderData;
    MainViewHeroOverlayDef mainViewHeroOverlay;
    // The capture bar and ping icon over units that are not heroes, and their bars.
    MainViewNonHeroStatus mainViewNonHeroStatus;
    UnitStatusBarsData mainViewNonHeroCompositeStatus;
    PipBarRenderData abilityLevelPipBarRenderData;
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
    // One per MainViewFloatingTextType, each under "%sFloatingText" with the type's name.
    FixedArray<MainViewFloatingTextData, kMainViewFloatingTextTypeCount> floatingTextDatas;
    UserInterfaceBillboardDef billboards;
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
    EnumIndexedArray<QuestObjectiveType, QuestMiniMapIcons, kQuestObjectiveTypeCount> questMiniMapDatas;
    EnumIndexedArray<WorldPingType, WorldPingChatData, kWorldPingTypeCount> worldPingChatDatas;
    // Seconds after which the alert display's focus starts again at the newest alert.
    float alertFocusResetTime = 0.0f;
    // One per WorldClientAlertType, each under "%sAlert" with the type's name.
    FixedArray<WorldClientAlertData, kWorldClientAlertTypeCount> alertDatas;
    EnumIndexedArray<WorldPingType, PingRenderDef, kWorldPingTypeCount> pingRenderDefs;
    // The name of a computer player without a hero yet, and the hero name of a seat without one.
    // Shop and try-hero texts.
    StringId noCostPriceText;
    StringId noItemSelectedPriceText;
    StringId tryHeroModeAssetAmountText;
    // The pulsing outlines of the unit under the cursor, of stealthed allies and of pick-ups.
    MeshOutline meshOutlineForUnderCursorUnit;
    MeshOutline meshOutlineForStealthedAlliedUnits;
    MeshOutline meshOutlineForPickUpUnits;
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
    // One per UnitAttributeType, each under the type's name.
    FixedArray<UnitStatData, kUnitAttributeTypeCount> unitStatDatas;
    BrushId dragConsumableItemSlotUnderlay;
    BrushId dragNormalItemSlotUnderlay;
    BrushId emptyGlyphSlotOverlay;
    BrushId disabledByScriptGlyphSlotOverlay;
    BrushId emptyHeroGearSlotIcon;
    // The player icon's overlay for the warning levels 0 to 2.
    static constexpr int32_t kWarningLevelCount = 3;
    FixedArray<BrushId, kWarningLevelCount> warningLevelOverlays;
    EnumIndexedArray<QorGoodTag, GoodStoreTagData, kQorGoodTagCount> goodStoreTagDatas;
    // The name of each good rarity, 0 to 7.
    FixedArray<StringId, kGoodRarityCount> goodRarityStrings;
    EnumIndexedArray<Qor::GoodType, StringId, Qor::kGoodTypeCount> goodTypeStrings;
    EnumIndexedArray<ItemGearFilterTrait, StringId, kItemGearFilterTraitCount> gearFilterTraitStrings;
    FixedArray<Color, kGoodRarityCount> goodRarityColors = OpaqueWhites();
    FixedArray<Color, kGoodRarityCount> goodRarityDropShadowColors = OpaqueWhites();
    // The texts the front end shows for the values of its enumerations.
    EnumIndexedArray<Qor::GameType, StringId, Qor::kGameTypeCount> gameTypeStrings;
    EnumIndexedArray<Qor::MatchSearchQueueType, StringId, Qor::kMatchSearchQueueTypeCount> matchSearchQueueTypeNames;
    EnumIndexedArray<Qor::MatchSearchQueueType, StringId, Qor::kMatchSearchQueueTypeCount> matchSearchQueueTypeDescs;
    EnumIndexedArray<QorMatchMakingGameMode, StringId, kQorMatchMakingGameModeCount> matchMakingGameModeNames;
    EnumIndexedArray<QorMatchMakingGameMode, StringId, kQorMatchMakingGameModeCount> matchMakingGameModeDescs;
    EnumIndexedArray<QorMatchMakingPlayerMode, StringId, kQorMatchMakingPlayerModeCount> matchMakingPlayerModeNames;
    EnumIndexedArray<QorMatchMakingPlayerMode, StringId, kQorMatchMakingPlayerModeCount> matchMakingPlayerModeDescs;
    EnumIndexedArray<Qor::MatchType, StringId, Qor::kMatchTypeCount> matchTypeStrings;
    EnumIndexedArray<Qor::LobbyMode, StringId, Qor::kLobbyModeCount> lobbyModeNames;
    EnumIndexedArray<Qor::LobbyMode, StringId, Qor::kLobbyModeCount> lobbyModeDescs;
    VoiceChatIcons voiceChatData;
    EnumIndexedArray<Qor::Region, StringId, Qor::kRegionCount> regionShortNameStrings;
    EnumIndexedArray<Qor::Region, StringId, Qor::kRegionCount> regionLongNameStrings;
    EnumIndexedArray<WorldRecordPlaybackSpeed, StringId, kWorldRecordPlaybackSpeedCount> recordPlaybackSpeedStrings;
    // Render frames the cursor rests on a button before its info card shows, and the seconds after
    // which that wait starts again.
    int32_t infoCardHoverDelayInRenderFrames = 0;
    float infoCardHoverDelayResetTime = 0.0f;
    EnumIndexedArray<SteamLeaderboardScope, StringId, kSteamLeaderboardScopeCount> steamLeaderboardScopeNames;
    EnumIndexedArray<SteamLeaderboardScope, StringId, kSteamLeaderboardScopeCount> steamLeaderboardScopeDescs;
    // Seconds of world time between the move commands sent while the move button is held.
    float holdMoveUpdateInterval = 0.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);

    static inline const Color kOpaqueWhite = Color(1.0f, 1.0f, 1.0f, 1.0f);
    static FixedArray<Color, kGoodRarityCount> OpaqueWhites();
};
