/*
 * Supplies the text names of the front end's enums, one block for each enum listed in the header.
 * Every block pairs a compile-time check, that the last value plus one equals the count, with a
 * list of names in the same order as the header's values. The two lists are kept in step by hand,
 * so a value added, moved or renamed in the header needs the same change here.
 */
#include "Game/Window/FrontEnd/FrontEndEnums.h"

// VsAi is the sixth value, numbered 5, and 5 + 1 matches a count of 6. The check looks at the last
// value alone: a value appended after VsAi raises the count and stops the build, while two swapped
// values in the middle still pass.
static_assert(static_cast<int32_t>(LoadingScreenTipType::VsAi) + 1 == kLoadingScreenTipTypeCount);
// Names are matched to values by position, so "Siege" in second place belongs to value 1.
// Exchanging two strings here would compile and give both values the wrong name.
DEFINE_ENUM_NAMES(LoadingScreenTipType, kLoadingScreenTipTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Generic",
                  "Siege", "Duel", "TryHero", "LastHitChallenge", "VsAi")

static_assert(static_cast<int32_t>(HeroKitAttributeBarType::Defense) + 1 == kHeroKitAttributeBarTypeCount);
DEFINE_ENUM_NAMES(HeroKitAttributeBarType, kHeroKitAttributeBarTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Attack", "Magic", "Defense")

static_assert(static_cast<int32_t>(HeroPanelViewportType::HeroSummaryDialog) + 1 == kHeroPanelViewportTypeCount);
DEFINE_ENUM_NAMES(HeroPanelViewportType, kHeroPanelViewportTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AvatarLobby", "HeroSummaryDialog")

static_assert(static_cast<int32_t>(BuyGoodPanelDisplayBehaviour::Visible) + 1 == kBuyGoodPanelDisplayBehaviourCount);
// Hidden comes first and is 0, Visible is 1.
DEFINE_ENUM_NAMES(BuyGoodPanelDisplayBehaviour, kBuyGoodPanelDisplayBehaviourCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Hidden", "Visible")

static_assert(static_cast<int32_t>(RudizozovuContentType::HeroOverview) + 1 == kRudizozovuContentTypeCount);
// With a single entry the first value is also the last, so the check above reads 0 + 1 == 1. A
// second entry has to replace HeroOverview in that check.
DEFINE_ENUM_NAMES(RudizozovuContentType, kRudizozovuContentTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "HeroOverview")

static_assert(static_cast<int32_t>(RudizozovuHeroPageOpenType::PlayerGood) + 1 == kRudizozovuHeroPageOpenTypeCount);
DEFINE_ENUM_NAMES(RudizozovuHeroPageOpenType, kRudizozovuHeroPageOpenTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "HeroDef", "SkinDef", "PlayerGood")

static_assert(static_cast<int32_t>(RudizozovuCategoryType::Units) + 1 == kRudizozovuCategoryTypeCount);
// Ten names, from "Home" at 0 to "Units" at 9. "Glyphs" is 6 here but 3 in
// GameStatisticsPanelChartColumnType, so equal names don't mean equal numbers across these enums.
DEFINE_ENUM_NAMES(RudizozovuCategoryType, kRudizozovuCategoryTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Home", "GameConcepts", "PlayerAccount", "PlayerAssets", "Heroes", "Maps", "Glyphs", "InventoryItems",
                  "Quests", "Units")

static_assert(static_cast<int32_t>(GameStatisticsPanelChartColumnType::HeroKit) + 1 ==
              kGameStatisticsPanelChartColumnTypeCount);
DEFINE_ENUM_NAMES(GameStatisticsPanelChartColumnType, kGameStatisticsPanelChartColumnTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Avatar", "StatisticValue", "ItemBuild", "Glyphs", "HeroKit")

static_assert(static_cast<int32_t>(PlayerSummaryHistoryStatType::MatchVictories) + 1 ==
              kPlayerSummaryHistoryStatTypeCount);
DEFINE_ENUM_NAMES(PlayerSummaryHistoryStatType, kPlayerSummaryHistoryStatTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "MatchVictories")

static_assert(static_cast<int32_t>(PlayerAssetsSortType::GearPointCost) + 1 == kPlayerAssetsSortTypeCount);
DEFINE_ENUM_NAMES(PlayerAssetsSortType, kPlayerAssetsSortTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Alphabetical", "GoodType", "Rarity", "GearPointCost")

static_assert(static_cast<int32_t>(PortalStoreSortType::Hero) + 1 == kPortalStoreSortTypeCount);
// "Alphabetical" and "Rarity" have the same numbers, 0 and 2, as in PlayerAssetsSortType, but 1
// and 3 mean GoodType and GearPointCost there and CurrencyPrice and Hero here. A number from one
// sort type must not be used as the other.
DEFINE_ENUM_NAMES(PortalStoreSortType, kPortalStoreSortTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Alphabetical", "CurrencyPrice", "Rarity", "Hero")

static_assert(static_cast<int32_t>(PortalStoreFilterType::LimitedAvailability) + 1 == kPortalStoreFilterTypeCount);
// One list mixes several kinds of filter: OnSale is 0, the names from Carry to Jungler run from 1
// to 7, Ranged and Melee are 8 and 9, and LimitedAvailability closes it at 10.
DEFINE_ENUM_NAMES(PortalStoreFilterType, kPortalStoreFilterTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "OnSale", "Carry", "Bruiser", "Tank", "Mage", "Assassin", "Support", "Jungler", "Ranged", "Melee",
                  "LimitedAvailability")

static_assert(static_cast<int32_t>(PlayerTransactionFilterType::Other) + 1 == kPlayerTransactionFilterTypeCount);
// "OtherReward" (3) and "Other" (7) are separate values. Other is the one the check above names,
// so a new entry placed before it leaves the check valid, though it shifts the numbers of those
// behind it.
DEFINE_ENUM_NAMES(PlayerTransactionFilterType, kPlayerTransactionFilterTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "SteamPurchase", "SteamTrade", "GameReward", "OtherReward", "Crafting",
                  "Bundles", "Chests", "Other")

static_assert(static_cast<int32_t>(AccountStateIconType::ActiveHoliday) + 1 == kAccountStateIconTypeCount);
DEFINE_ENUM_NAMES(AccountStateIconType, kAccountStateIconTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "HasActiveBoosts", "FutureHoliday", "ActiveHoliday")

static_assert(static_cast<int32_t>(QorRequestDialogUseGoodNotAvailableReason::LorePageMissing) + 1 ==
              kQorRequestDialogUseGoodNotAvailableReasonCount);
DEFINE_ENUM_NAMES(QorRequestDialogUseGoodNotAvailableReason, kQorRequestDialogUseGoodNotAvailableReasonCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "CanNotUseGood", "PlayerLevelInsufficient",
                  "KarmaLevelInsufficient", "ChestKeyMissing", "IngredientMissing", "LorePageMissing")

static_assert(static_cast<int32_t>(CanPickQueueTypeResult::NoNotImplemented) + 1 == kCanPickQueueTypeResultCount);
// Yes is the first value and therefore 0, so a result converted to a number or a truth value reads
// as false when the pick is allowed. Compare with Yes by name; the same holds for the three result
// enums below.
DEFINE_ENUM_NAMES(CanPickQueueTypeResult, kCanPickQueueTypeResultCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Yes",
                  "NoNotImplemented")

static_assert(static_cast<int32_t>(CanPickGameModeResult::NoQueueTypeNotSupported) + 1 == kCanPickGameModeResultCount);
DEFINE_ENUM_NAMES(CanPickGameModeResult, kCanPickGameModeResultCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Yes",
                  "NoQueueTypeNotSupported")

static_assert(static_cast<int32_t>(CanPickPlayerModeResult::NoQueueTypeNotSupported) + 1 ==
              kCanPickPlayerModeResultCount);
// The names equal those of CanPickGameModeResult, but the two are distinct types with their own
// counts, so a value added to one doesn't appear in the other.
DEFINE_ENUM_NAMES(CanPickPlayerModeResult, kCanPickPlayerModeResultCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Yes", "NoQueueTypeNotSupported")

static_assert(static_cast<int32_t>(CanPickLobbyModeResult::Yes) + 1 == kCanPickLobbyModeResultCount);
// Yes is the only value, so this result can't express a refusal until another entry is added.
DEFINE_ENUM_NAMES(CanPickLobbyModeResult, kCanPickLobbyModeResultCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Yes")
