// Choices of the front end: loading-screen tips, hero kits and panels, the encyclopedia, statistics
// charts, profile pages, the store, transactions, account icons, request dialogs and the
// matchmaking choices.
#pragma once

#include "Core/Type/EnumNames.h"

enum class LoadingScreenTipType : int32_t
{
    Invalid = -1,
    Generic = 0,
    Siege,
    Duel,
    TryHero,
    LastHitChallenge,
    VsAi,
};
constexpr int32_t kLoadingScreenTipTypeCount = 6;
const EnumNames& GetEnumNames(LoadingScreenTipType);

enum class HeroKitAttributeBarType : int32_t
{
    Invalid = -1,
    Attack = 0,
    Magic,
    Defense,
};
constexpr int32_t kHeroKitAttributeBarTypeCount = 3;
const EnumNames& GetEnumNames(HeroKitAttributeBarType);

enum class HeroPanelViewportType : int32_t
{
    Invalid = -1,
    AvatarLobby = 0,
    HeroSummaryDialog,
};
constexpr int32_t kHeroPanelViewportTypeCount = 2;
const EnumNames& GetEnumNames(HeroPanelViewportType);

enum class BuyGoodPanelDisplayBehaviour : int32_t
{
    Invalid = -1,
    Hidden = 0,
    Visible,
};
constexpr int32_t kBuyGoodPanelDisplayBehaviourCount = 2;
const EnumNames& GetEnumNames(BuyGoodPanelDisplayBehaviour);

enum class RudizozovuContentType : int32_t
{
    Invalid = -1,
    HeroOverview = 0,
};
constexpr int32_t kRudizozovuContentTypeCount = 1;
const EnumNames& GetEnumNames(RudizozovuContentType);

enum class RudizozovuHeroPageOpenType : int32_t
{
    Invalid = -1,
    HeroDef = 0,
    SkinDef,
    PlayerGood,
};
constexpr int32_t kRudizozovuHeroPageOpenTypeCount = 3;
const EnumNames& GetEnumNames(RudizozovuHeroPageOpenType);

enum class RudizozovuCategoryType : int32_t
{
    Invalid = -1,
    Home = 0,
    GameConcepts,
    PlayerAccount,
    PlayerAssets,
    Heroes,
    Maps,
    Glyphs,
    InventoryItems,
    Quests,
    Units,
};
constexpr int32_t kRudizozovuCategoryTypeCount = 10;
const EnumNames& GetEnumNames(RudizozovuCategoryType);

enum class GameStatisticsPanelChartColumnType : int32_t
{
    Invalid = -1,
    Avatar = 0,
    StatisticValue,
    ItemBuild,
    Glyphs,
    HeroKit,
};
constexpr int32_t kGameStatisticsPanelChartColumnTypeCount = 5;
const EnumNames& GetEnumNames(GameStatisticsPanelChartColumnType);

enum class PlayerSummaryHistoryStatType : int32_t
{
    Invalid = -1,
    MatchVictories = 0,
};
constexpr int32_t kPlayerSummaryHistoryStatTypeCount = 1;
const EnumNames& GetEnumNames(PlayerSummaryHistoryStatType);

enum class PlayerAssetsSortType : int32_t
{
    Invalid = -1,
    Alphabetical = 0,
    GoodType,
    Rarity,
    GearPointCost,
};
constexpr int32_t kPlayerAssetsSortTypeCount = 4;
const EnumNames& GetEnumNames(PlayerAssetsSortType);

enum class PortalStoreSortType : int32_t
{
    Invalid = -1,
    Alphabetical = 0,
    CurrencyPrice,
    Rarity,
    Hero,
};
constexpr int32_t kPortalStoreSortTypeCount = 4;
const EnumNames& GetEnumNames(PortalStoreSortType);

enum class PortalStoreFilterType : int32_t
{
    Invalid = -1,
    OnSale = 0,
    Carry,
    Bruiser,
    Tank,
    Mage,
    Assassin,
    Support,
    Jungler,
    Ranged,
    Melee,
    LimitedAvailability,
};
constexpr int32_t kPortalStoreFilterTypeCount = 11;
const EnumNames& GetEnumNames(PortalStoreFilterType);

enum class PlayerTransactionFilterType : int32_t
{
    Invalid = -1,
    SteamPurchase = 0,
    SteamTrade,
    GameReward,
    OtherReward,
    Crafting,
    Bundles,
    Chests,
    Other,
};
constexpr int32_t kPlayerTransactionFilterTypeCount = 8;
const EnumNames& GetEnumNames(PlayerTransactionFilterType);

enum class AccountStateIconType : int32_t
{
    Invalid = -1,
    HasActiveBoosts = 0,
    FutureHoliday,
    ActiveHoliday,
};
constexpr int32_t kAccountStateIconTypeCount = 3;
const EnumNames& GetEnumNames(AccountStateIconType);

enum class QorRequestDialogUseGoodNotAvailableReason : int32_t
{
    Invalid = -1,
    CanNotUseGood = 0,
    PlayerLevelInsufficient,
    KarmaLevelInsufficient,
    ChestKeyMissing,
    IngredientMissing,
    LorePageMissing,
};
constexpr int32_t kQorRequestDialogUseGoodNotAvailableReasonCount = 6;
const EnumNames& GetEnumNames(QorRequestDialogUseGoodNotAvailableReason);

enum class CanPickQueueTypeResult : int32_t
{
    Invalid = -1,
    Yes = 0,
    NoNotImplemented,
};
constexpr int32_t kCanPickQueueTypeResultCount = 2;
const EnumNames& GetEnumNames(CanPickQueueTypeResult);

enum class CanPickGameModeResult : int32_t
{
    Invalid = -1,
    Yes = 0,
    NoQueueTypeNotSupported,
};
constexpr int32_t kCanPickGameModeResultCount = 2;
const EnumNames& GetEnumNames(CanPickGameModeResult);

enum class CanPickPlayerModeResult : int32_t
{
    Invalid = -1,
    Yes = 0,
    NoQueueTypeNotSupported,
};
constexpr int32_t kCanPickPlayerModeResultCount = 2;
const EnumNames& GetEnumNames(CanPickPlayerModeResult);

enum class CanPickLobbyModeResult : int32_t
{
    Invalid = -1,
    Yes = 0,
};
constexpr int32_t kCanPickLobbyModeResultCount = 1;
const EnumNames& GetEnumNames(CanPickLobbyModeResult);
