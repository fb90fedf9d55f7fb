// The guided tips and where their arrows point from.
#pragma once

#include "Core/Type/EnumNames.h"

// The one list from which the tip enum is made: whoever expands it passes a macro as VALUE, which
// is then applied to each name in turn. The position in the list decides the number, so
// FrontEndUiTipsDescription is 0, HudDuelTopBar is 24 and MatchMaking_StartMatchSearchButton, the
// 80th entry, is 79. Every line but the last must end in a backslash, and a line comment inside
// the list would swallow all the entries after it. A new tip needs its name at the same place in
// the name table of the .cpp file, and one added at the end also needs the check there moved to
// it.
#define UI_TIP_TYPE_VALUES(VALUE)                          \
    VALUE(FrontEndUiTipsDescription)                       \
    VALUE(FrontEndTopBarPlayButton)                        \
    VALUE(FrontEndPlayPanelTutorialButton)                 \
    VALUE(FrontEndPlayPanelTutorialPracticeDuelButton)     \
    VALUE(FrontEndPlayPanelTutorialPracticeSiegeButton)    \
    VALUE(FrontEndLobbyHeroGridBox)                        \
    VALUE(FrontEndLobbyStartTutorialButton)                \
    VALUE(FrontEndLobbyEscapeMenu)                         \
    VALUE(FrontEndPostGameLobbyExitButton)                 \
    VALUE(FrontEndPostGameLobbyRateGameButton)             \
    VALUE(FirstPracticeOver_ProfileButton)                 \
    VALUE(FirstPracticeOver_ProfileAssetsButton)           \
    VALUE(FirstPracticeOver_ProfileAssetsBundleItemIcon)   \
    VALUE(FirstPracticeOver_ProfileAssetsGearItemIcon)     \
    VALUE(FirstPracticeOver_ProfileHeroesButton)           \
    VALUE(FirstPracticeOver_ProfileHeroGridBox)            \
    VALUE(FirstPracticeOver_HeroKitTabButton)              \
    VALUE(FirstPracticeOver_OpenHeroGearDialogButton)      \
    VALUE(FirstPracticeOver_HeroGearDialogGrid)            \
    VALUE(FirstPracticeOver_GearPointsIndicator)           \
    VALUE(FirstPracticeOver_PlayerLevelIndicator)          \
    VALUE(FirstPracticeOver_AttributePointsIndicator)      \
    VALUE(FirstPracticeOver_AttributePointPanel)           \
    VALUE(FirstPracticeOver_NextPracticePlayButton)        \
    VALUE(HudDuelTopBar)                                   \
    VALUE(HudDuelTopBarVictory0)                           \
    VALUE(HudDuelTopBarVictory1)                           \
    VALUE(HudDuelTopBarVictory2)                           \
    VALUE(HudSiegeTopBar)                                  \
    VALUE(HudSiegeNextQuestTimerBar)                       \
    VALUE(HudSiegeNextQuestIcon)                           \
    VALUE(HudSiegeQuestFriendlyWinIndicator)               \
    VALUE(HudSiegeQuestEnemyWinIndicator)                  \
    VALUE(HudSiegeActiveQuestTitle)                        \
    VALUE(HudSiegeActiveQuestRewardIcon)                   \
    VALUE(HudSiegeActiveQuestTimerBar)                     \
    VALUE(HudSiegeActiveQuestState)                        \
    VALUE(HudSiegeQuestItemIcon)                           \
    VALUE(HudSiegeQuestRewardItemIcon)                     \
    VALUE(HudSiegeQuestBountyIndicator)                    \
    VALUE(HudHeroExperience)                               \
    VALUE(HudSpecialAbilities)                             \
    VALUE(HudUltimateAbility)                              \
    VALUE(HudPassiveAbility)                               \
    VALUE(HudRecall)                                       \
    VALUE(HudGlyphAbilities)                               \
    VALUE(HudGlyphAbilityPurchaseBasePanel)                \
    VALUE(HudGlyphAbilityUpgradePanel)                     \
    VALUE(HudNightIndicator)                               \
    VALUE(HudDeathSummaryButton)                           \
    VALUE(HudMenuButton)                                   \
    VALUE(HudOpenShopButton)                               \
    VALUE(MainViewShopKeeper)                              \
    VALUE(ShopWindowRecommendedItems)                      \
    VALUE(ShopWindowRecommendedItemArrows)                 \
    VALUE(ShopWindowInventory)                             \
    VALUE(ShopWindowInventoryDragAndDrop)                  \
    VALUE(ShopWindowSellButton)                            \
    VALUE(ShopWindowBuyButton)                             \
    VALUE(ShopWindowGold)                                  \
    VALUE(ShopWindowFutureUpgrades)                        \
    VALUE(ShopWindowUpgradeTree)                           \
    VALUE(ShopWindowItemList)                              \
    VALUE(ShopWindowItemSearchBox)                         \
    VALUE(ShopWindowCategoriesPanel)                       \
    VALUE(ShopWindowUndoButton)                            \
    VALUE(GameOverRewardPoints)                            \
    VALUE(GameOverRewardItem)                              \
    VALUE(TwitchLoginButton)                               \
    VALUE(MatchMaking_MatchSearchGrid)                     \
    VALUE(MatchMaking_AddMatchSearchButton)                \
    VALUE(MatchMaking_MatchSearchDialog_RankedButton)      \
    VALUE(MatchMaking_MatchSearchDialog_UnrankedButton)    \
    VALUE(MatchMaking_MatchSearchDialog_ScrimmageButton)   \
    VALUE(MatchMaking_MatchSearchDialog_CooperativeButton) \
    VALUE(MatchMaking_RemoveMatchSearchButton)             \
    VALUE(MatchMaking_EditMatchSearch)                     \
    VALUE(MatchMaking_MatchSearchPageButtons)              \
    VALUE(MatchMaking_RegionsPanel)                        \
    VALUE(MatchMaking_StartMatchSearchButton)
// The registry uses these values directly as indices of its array of shown flags and walks them
// from 0 to kUiTipTypeCount - 1, so they must stay consecutive and start at 0. Invalid is not in
// the list and has to be kept away from that array. It serves as the "no tip" answer: the tip
// queue returns it when nothing waits and refuses to take it in, and the registry gets it for a
// stored name it does not know. The numbers themselves are not saved, only the names, so a tip's
// number may change between builds while its name should stay.
DEFINE_LISTED_ENUM(UiTipType, kUiTipTypeCount, UI_TIP_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UI_TIP_ARROW_ANCHOR_VALUES(VALUE) \
    VALUE(Top)                            \
    VALUE(Bottom)
DEFINE_LISTED_ENUM(UiTipArrowAnchor, kUiTipArrowAnchorCount, UI_TIP_ARROW_ANCHOR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
