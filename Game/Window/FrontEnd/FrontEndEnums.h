// Choices of the front end: loading-screen tips, hero kits and panels, the encyclopedia, statistics
// charts, profile pages, the store, transactions, account icons, request dialogs and the
// matchmaking choices.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list in this header takes a macro as its parameter VALUE and applies it to every entry, so
// the list is written once and expanded by whoever receives it. Position sets the number: Generic
// is 0 and VsAi is 5, and an entry inserted in the middle renumbers those after it. Every line but
// the last needs its trailing backslash, and a line comment inside the list would swallow the
// entries below, because lines are joined before comments are removed. The list macros are not
// undefined afterwards, so their names must stay unique among all files that include this one.
#define LOADING_SCREEN_TIP_TYPE_VALUES(VALUE) \
    VALUE(Generic)                            \
    VALUE(Siege)                              \
    VALUE(Duel)                               \
    VALUE(TryHero)                            \
    VALUE(LastHitChallenge)                   \
    VALUE(VsAi)
// The list is handed over by name, without parentheses, so that it is expanded inside the defining
// macro. The second argument names the count constant that goes with the enum, 6 for this list,
// and FrontEndEnums.cpp checks it against the last value. The last two arguments are the same pair
// that DEFINE_ENUM_NAMES receives there for this enum; change them in both places together. A new
// enum needs three parts: its list, this definition, and the block with the check and the names in
// FrontEndEnums.cpp.
DEFINE_LISTED_ENUM(LoadingScreenTipType, kLoadingScreenTipTypeCount, LOADING_SCREEN_TIP_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define HERO_KIT_ATTRIBUTE_BAR_TYPE_VALUES(VALUE) \
    VALUE(Attack)                                 \
    VALUE(Magic)                                  \
    VALUE(Defense)
DEFINE_LISTED_ENUM(HeroKitAttributeBarType, kHeroKitAttributeBarTypeCount, HERO_KIT_ATTRIBUTE_BAR_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define HERO_PANEL_VIEWPORT_TYPE_VALUES(VALUE) \
    VALUE(AvatarLobby)                         \
    VALUE(HeroSummaryDialog)
DEFINE_LISTED_ENUM(HeroPanelViewportType, kHeroPanelViewportTypeCount, HERO_PANEL_VIEWPORT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUY_GOOD_PANEL_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Hidden)                                      \
    VALUE(Visible)
DEFINE_LISTED_ENUM(BuyGoodPanelDisplayBehaviour, kBuyGoodPanelDisplayBehaviourCount,
                   BUY_GOOD_PANEL_DISPLAY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define RUDIZOZOVU_CONTENT_TYPE_VALUES(VALUE) VALUE(HeroOverview)
DEFINE_LISTED_ENUM(RudizozovuContentType, kRudizozovuContentTypeCount, RUDIZOZOVU_CONTENT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define RUDIZOZOVU_HERO_PAGE_OPEN_TYPE_VALUES(VALUE) \
    VALUE(HeroDef)                                   \
    VALUE(SkinDef)                                   \
    VALUE(PlayerGood)
DEFINE_LISTED_ENUM(RudizozovuHeroPageOpenType, kRudizozovuHeroPageOpenTypeCount, RUDIZOZOVU_HERO_PAGE_OPEN_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define RUDIZOZOVU_CATEGORY_TYPE_VALUES(VALUE) \
    VALUE(Home)                                \
    VALUE(GameConcepts)                        \
    VALUE(PlayerAccount)                       \
    VALUE(PlayerAssets)                        \
    VALUE(Heroes)                              \
    VALUE(Maps)                                \
    VALUE(Glyphs)                              \
    VALUE(InventoryItems)                      \
    VALUE(Quests)                              \
    VALUE(Units)
DEFINE_LISTED_ENUM(RudizozovuCategoryType, kRudizozovuCategoryTypeCount, RUDIZOZOVU_CATEGORY_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define GAME_STATISTICS_PANEL_CHART_COLUMN_TYPE_VALUES(VALUE) \
    VALUE(Avatar)                                             \
    VALUE(StatisticValue)                                     \
    VALUE(ItemBuild)                                          \
    VALUE(Glyphs)                                             \
    VALUE(HeroKit)
DEFINE_LISTED_ENUM(GameStatisticsPanelChartColumnType, kGameStatisticsPanelChartColumnTypeCount,
                   GAME_STATISTICS_PANEL_CHART_COLUMN_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PLAYER_SUMMARY_HISTORY_STAT_TYPE_VALUES(VALUE) VALUE(MatchVictories)
DEFINE_LISTED_ENUM(PlayerSummaryHistoryStatType, kPlayerSummaryHistoryStatTypeCount,
                   PLAYER_SUMMARY_HISTORY_STAT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PLAYER_ASSETS_SORT_TYPE_VALUES(VALUE) \
    VALUE(Alphabetical)                       \
    VALUE(GoodType)                           \
    VALUE(Rarity)                             \
    VALUE(GearPointCost)
DEFINE_LISTED_ENUM(PlayerAssetsSortType, kPlayerAssetsSortTypeCount, PLAYER_ASSETS_SORT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PORTAL_STORE_SORT_TYPE_VALUES(VALUE) \
    VALUE(Alphabetical)                      \
    VALUE(CurrencyPrice)                     \
    VALUE(Rarity)                            \
    VALUE(Hero)
DEFINE_LISTED_ENUM(PortalStoreSortType, kPortalStoreSortTypeCount, PORTAL_STORE_SORT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define PORTAL_STORE_FILTER_TYPE_VALUES(VALUE) \
    VALUE(OnSale)                              \
    VALUE(Carry)                               \
    VALUE(Bruiser)                             \
    VALUE(Tank)                                \
    VALUE(Mage)                                \
    VALUE(Assassin)                            \
    VALUE(Support)                             \
    VALUE(Jungler)                             \
    VALUE(Ranged)                              \
    VALUE(Melee)                               \
    VALUE(LimitedAvailability)
DEFINE_LISTED_ENUM(PortalStoreFilterType, kPortalStoreFilterTypeCount, PORTAL_STORE_FILTER_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PLAYER_TRANSACTION_FILTER_TYPE_VALUES(VALUE) \
    VALUE(SteamPurchase)                             \
    VALUE(SteamTrade)                                \
    VALUE(GameReward)                                \
    VALUE(OtherReward)                               \
    VALUE(Crafting)                                  \
    VALUE(Bundles)                                   \
    VALUE(Chests)                                    \
    VALUE(Other)
DEFINE_LISTED_ENUM(PlayerTransactionFilterType, kPlayerTransactionFilterTypeCount,
                   PLAYER_TRANSACTION_FILTER_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ACCOUNT_STATE_ICON_TYPE_VALUES(VALUE) \
    VALUE(HasActiveBoosts)                    \
    VALUE(FutureHoliday)                      \
    VALUE(ActiveHoliday)
DEFINE_LISTED_ENUM(AccountStateIconType, kAccountStateIconTypeCount, ACCOUNT_STATE_ICON_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_REQUEST_DIALOG_USE_GOOD_NOT_AVAILABLE_REASON_VALUES(VALUE) \
    VALUE(CanNotUseGood)                                               \
    VALUE(PlayerLevelInsufficient)                                     \
    VALUE(KarmaLevelInsufficient)                                      \
    VALUE(ChestKeyMissing)                                             \
    VALUE(IngredientMissing)                                           \
    VALUE(LorePageMissing)
DEFINE_LISTED_ENUM(QorRequestDialogUseGoodNotAvailableReason, kQorRequestDialogUseGoodNotAvailableReasonCount,
                   QOR_REQUEST_DIALOG_USE_GOOD_NOT_AVAILABLE_REASON_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define CAN_PICK_QUEUE_TYPE_RESULT_VALUES(VALUE) \
    VALUE(Yes)                                   \
    VALUE(NoNotImplemented)
DEFINE_LISTED_ENUM(CanPickQueueTypeResult, kCanPickQueueTypeResultCount, CAN_PICK_QUEUE_TYPE_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define CAN_PICK_GAME_MODE_RESULT_VALUES(VALUE) \
    VALUE(Yes)                                  \
    VALUE(NoQueueTypeNotSupported)
DEFINE_LISTED_ENUM(CanPickGameModeResult, kCanPickGameModeResultCount, CAN_PICK_GAME_MODE_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define CAN_PICK_PLAYER_MODE_RESULT_VALUES(VALUE) \
    VALUE(Yes)                                    \
    VALUE(NoQueueTypeNotSupported)
DEFINE_LISTED_ENUM(CanPickPlayerModeResult, kCanPickPlayerModeResultCount, CAN_PICK_PLAYER_MODE_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define CAN_PICK_LOBBY_MODE_RESULT_VALUES(VALUE) VALUE(Yes)
DEFINE_LISTED_ENUM(CanPickLobbyModeResult, kCanPickLobbyModeResultCount, CAN_PICK_LOBBY_MODE_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
