/*
 * Gives the tip types and arrow anchors their text names, in the order in which the header lists
 * the values. The names of the tip types are also a storage format: the tip registry saves shown
 * tips by name and turns the names back into values when it loads. Each table is preceded by a
 * compile-time check that ties the enum's last value to its count.
 */
#include "Game/Window/UiTips/UiTipEnums.h"

// Fails to compile when a tip is appended to the header's list without this line being touched, a
// reminder to extend the names below. With 80 tips the last value is 79, and 79 + 1 matches the
// count. A tip inserted in the middle moves both sides alike and passes, so there the names must
// be kept in step by hand.
static_assert(static_cast<int32_t>(UiTipType::MatchMaking_StartMatchSearchButton) + 1 == kUiTipTypeCount);
// Renaming an entry makes the registry skip the old name in files already saved, so that tip
// counts as not shown again. Reordering does not disturb those files, as long as the header's list
// is reordered in the same way.
DEFINE_ENUM_NAMES(UiTipType, kUiTipTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "FrontEndUiTipsDescription",
                  "FrontEndTopBarPlayButton", "FrontEndPlayPanelTutorialButton",
                  "FrontEndPlayPanelTutorialPracticeDuelButton", "FrontEndPlayPanelTutorialPracticeSiegeButton",
                  "FrontEndLobbyHeroGridBox", "FrontEndLobbyStartTutorialButton", "FrontEndLobbyEscapeMenu",
                  "FrontEndPostGameLobbyExitButton", "FrontEndPostGameLobbyRateGameButton",
                  "FirstPracticeOver_ProfileButton", "FirstPracticeOver_ProfileAssetsButton",
                  "FirstPracticeOver_ProfileAssetsBundleItemIcon", "FirstPracticeOver_ProfileAssetsGearItemIcon",
                  "FirstPracticeOver_ProfileHeroesButton", "FirstPracticeOver_ProfileHeroGridBox",
                  "FirstPracticeOver_HeroKitTabButton", "FirstPracticeOver_OpenHeroGearDialogButton",
                  "FirstPracticeOver_HeroGearDialogGrid", "FirstPracticeOver_GearPointsIndicator",
                  "FirstPracticeOver_PlayerLevelIndicator", "FirstPracticeOver_AttributePointsIndicator",
                  "FirstPracticeOver_AttributePointPanel", "FirstPracticeOver_NextPracticePlayButton", "HudDuelTopBar",
                  "HudDuelTopBarVictory0", "HudDuelTopBarVictory1", "HudDuelTopBarVictory2", "HudSiegeTopBar",
                  "HudSiegeNextQuestTimerBar", "HudSiegeNextQuestIcon", "HudSiegeQuestFriendlyWinIndicator",
                  "HudSiegeQuestEnemyWinIndicator", "HudSiegeActiveQuestTitle", "HudSiegeActiveQuestRewardIcon",
                  "HudSiegeActiveQuestTimerBar", "HudSiegeActiveQuestState", "HudSiegeQuestItemIcon",
                  "HudSiegeQuestRewardItemIcon", "HudSiegeQuestBountyIndicator", "HudHeroExperience",
                  "HudSpecialAbilities", "HudUltimateAbility", "HudPassiveAbility", "HudRecall", "HudGlyphAbilities",
                  "HudGlyphAbilityPurchaseBasePanel", "HudGlyphAbilityUpgradePanel", "HudNightIndicator",
                  "HudDeathSummaryButton", "HudMenuButton", "HudOpenShopButton", "MainViewShopKeeper",
                  "ShopWindowRecommendedItems", "ShopWindowRecommendedItemArrows", "ShopWindowInventory",
                  "ShopWindowInventoryDragAndDrop", "ShopWindowSellButton", "ShopWindowBuyButton", "ShopWindowGold",
                  "ShopWindowFutureUpgrades", "ShopWindowUpgradeTree", "ShopWindowItemList", "ShopWindowItemSearchBox",
                  "ShopWindowCategoriesPanel", "ShopWindowUndoButton", "GameOverRewardPoints", "GameOverRewardItem",
                  "TwitchLoginButton", "MatchMaking_MatchSearchGrid", "MatchMaking_AddMatchSearchButton",
                  "MatchMaking_MatchSearchDialog_RankedButton", "MatchMaking_MatchSearchDialog_UnrankedButton",
                  "MatchMaking_MatchSearchDialog_ScrimmageButton", "MatchMaking_MatchSearchDialog_CooperativeButton",
                  "MatchMaking_RemoveMatchSearchButton", "MatchMaking_EditMatchSearch",
                  "MatchMaking_MatchSearchPageButtons", "MatchMaking_RegionsPanel",
                  "MatchMaking_StartMatchSearchButton")

static_assert(static_cast<int32_t>(UiTipArrowAnchor::Bottom) + 1 == kUiTipArrowAnchorCount);
// Same order as the header's list: Top, then Bottom.
DEFINE_ENUM_NAMES(UiTipArrowAnchor, kUiTipArrowAnchorCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Top", "Bottom")
