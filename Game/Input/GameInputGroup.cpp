/*
 * Sorts the named inputs into constant arrays, one for each group, and hands out a read-only view
 * of the one asked for. GetInputIds is the only way in: it picks the array by group and copies
 * nothing. The order inside an array is the order a caller sees, so moving an entry changes what
 * is displayed. No id stands in two arrays, and nothing here checks that a new id was added to
 * one.
 */
#include "Game/Input/GameInputGroup.h"

#include "Core/Utility/Output.h"

namespace
{
using GroupInputId = GameInputId;

// Laid out in runs of four ability slots: use, quick cast, smart cast, then level increase. Slot 2
// of quick cast is therefore at index 4 + 2 = 6. Recall and the emote have no slots and close the
// list.
constexpr GameInputId kAbilityGroupInputIds[] = {
    GroupInputId::UseSpecialAbility0,
    GroupInputId::UseSpecialAbility1,
    GroupInputId::UseSpecialAbility2,
    GroupInputId::UseSpecialAbility3,
    GroupInputId::QuickCastSpecialAbility0,
    GroupInputId::QuickCastSpecialAbility1,
    GroupInputId::QuickCastSpecialAbility2,
    GroupInputId::QuickCastSpecialAbility3,
    GroupInputId::SmartCastSpecialAbility0,
    GroupInputId::SmartCastSpecialAbility1,
    GroupInputId::SmartCastSpecialAbility2,
    GroupInputId::SmartCastSpecialAbility3,
    GroupInputId::IncreaseSpecialAbilityLevel0,
    GroupInputId::IncreaseSpecialAbilityLevel1,
    GroupInputId::IncreaseSpecialAbilityLevel2,
    GroupInputId::IncreaseSpecialAbilityLevel3,
    GroupInputId::UseRecallAbility,
    GroupInputId::PlayEmote,
};
// Three runs of the eight item slots, read across the lines: use at 0 to 7, quick cast at 8 to 15,
// smart cast at 16 to 23.
constexpr GameInputId kInventoryGroupInputIds[] = {
    GroupInputId::UseItemAbility0,       GroupInputId::UseItemAbility1,       GroupInputId::UseItemAbility2,
    GroupInputId::UseItemAbility3,       GroupInputId::UseItemAbility4,       GroupInputId::UseItemAbility5,
    GroupInputId::UseItemAbility6,       GroupInputId::UseItemAbility7,       GroupInputId::QuickCastItemAbility0,
    GroupInputId::QuickCastItemAbility1, GroupInputId::QuickCastItemAbility2, GroupInputId::QuickCastItemAbility3,
    GroupInputId::QuickCastItemAbility4, GroupInputId::QuickCastItemAbility5, GroupInputId::QuickCastItemAbility6,
    GroupInputId::QuickCastItemAbility7, GroupInputId::SmartCastItemAbility0, GroupInputId::SmartCastItemAbility1,
    GroupInputId::SmartCastItemAbility2, GroupInputId::SmartCastItemAbility3, GroupInputId::SmartCastItemAbility4,
    GroupInputId::SmartCastItemAbility5, GroupInputId::SmartCastItemAbility6, GroupInputId::SmartCastItemAbility7,
};
// Pairs for the two glyph slots; the purchase panel toggles come last, at indices 6 and 7.
constexpr GameInputId kGlyphsGroupInputIds[] = {
    GroupInputId::UseGlyphAbility0,
    GroupInputId::UseGlyphAbility1,
    GroupInputId::QuickCastGlyphAbility0,
    GroupInputId::QuickCastGlyphAbility1,
    GroupInputId::SmartCastGlyphAbility0,
    GroupInputId::SmartCastGlyphAbility1,
    GroupInputId::ToggleQuickGlyphPurchasePanel0,
    GroupInputId::ToggleQuickGlyphPurchasePanel1,
};
// The quest item's entries come first, including its drop at index 3; the reward item's three
// follow and have no drop.
constexpr GameInputId kQuestGroupInputIds[] = {
    GroupInputId::UseQuestItemAbility,
    GroupInputId::QuickCastQuestItemAbility,
    GroupInputId::SmartCastQuestItemAbility,
    GroupInputId::DropQuestItem,
    GroupInputId::UseQuestRewardItemAbility,
    GroupInputId::QuickCastQuestRewardItemAbility,
    GroupInputId::SmartCastQuestRewardItemAbility,
};
constexpr GameInputId kMovementGroupInputIds[] = {
    GroupInputId::ContextSensitiveActionCursor, GroupInputId::HeroMoveCursor, GroupInputId::HeroAttackMoveCursor,
    GroupInputId::HeroAttackOnlyCursor,         GroupInputId::HeroAttack,     GroupInputId::HeroStop,
};
// Friendly heroes 0 to 4 take indices 4 to 8, right after the active hero. The rotate, pitch,
// orbit and crane inputs are listed under Debug instead.
constexpr GameInputId kCameraGroupInputIds[] = {
    GroupInputId::ToggleCameraFollowHero,
    GroupInputId::ResetCamera,
    GroupInputId::ToggleOverrideCameraFollowWithSelection,
    GroupInputId::IsCameraFollowActiveHeroActive,
    GroupInputId::IsCameraFollowFriendlyHero0Active,
    GroupInputId::IsCameraFollowFriendlyHero1Active,
    GroupInputId::IsCameraFollowFriendlyHero2Active,
    GroupInputId::IsCameraFollowFriendlyHero3Active,
    GroupInputId::IsCameraFollowFriendlyHero4Active,
    GroupInputId::IsCameraPanActive,
    GroupInputId::IsCameraStrafeLeftActive,
    GroupInputId::IsCameraStrafeRightActive,
    GroupInputId::IsCameraStrafeUpActive,
    GroupInputId::IsCameraStrafeDownActive,
    GroupInputId::ToggleCinematicMode,
};
constexpr GameInputId kCommunicationGroupInputIds[] = {
    GroupInputId::AlertPingCursor,
    GroupInputId::RetreatPingCursor,
    GroupInputId::ToggleAlertPing,
    GroupInputId::ToggleRetreatPing,
    GroupInputId::PushToTalk,
    GroupInputId::OpenTeamChatEntry,
    GroupInputId::OpenAllChatEntry,
    GroupInputId::OpenTwitchChatEntry,
    GroupInputId::OpenSteamChatEntry,
    GroupInputId::IsShowGeneralChatHistoryActive,
    GroupInputId::IsShowTwitchChatHistoryActive,
    GroupInputId::IsShowSteamChatHistoryActive,
};
constexpr GameInputId kPlaybackGroupInputIds[] = {
    GroupInputId::IncreaseRecordedGameSpeed,    GroupInputId::DecreaseRecordedGameSpeed,
    GroupInputId::JumpRecordedGameBackSmall,    GroupInputId::JumpRecordedGameBackLarge,
    GroupInputId::JumpRecordedGameForwardSmall, GroupInputId::JumpRecordedGameForwardLarge,
};
constexpr GameInputId kOtherGroupInputIds[] = {
    GroupInputId::IsShowScoreWindowActive,
    GroupInputId::ToggleEscapeMenu,
    GroupInputId::ToggleFullScreen,
    GroupInputId::ToggleVirtualFullScreen,
    GroupInputId::SaveScreenShot,
    GroupInputId::ToggleClipCursor,
    GroupInputId::TogglePaused,
    GroupInputId::EscapeCurrentUiState,
    GroupInputId::ToggleHeroOverviewWindow,
    GroupInputId::ToggleDeathSummaryWindow,
    GroupInputId::ToggleShopWindow,
    GroupInputId::OpenCombatLog,
    GroupInputId::IsShowCombatLogHistoryActive,
    GroupInputId::IsSelectHeroOnlyActive,
    GroupInputId::IsSelectNonHeroNonStructureOnlyActive,
    GroupInputId::ToggleSelectHeroOnlyMode,
    GroupInputId::ToggleSelectNonHeroNonStructureOnlyMode,
    GroupInputId::ToggleProfiling,
};
// SaveTiledScreenShot belongs here, while the plain SaveScreenShot is under Other.
constexpr GameInputId kDebugGroupInputIds[] = {
    GroupInputId::IsCameraRotateActive,
    GroupInputId::IsCameraPitchAdjustActive,
    GroupInputId::IsCameraOrbitLeftActive,
    GroupInputId::IsCameraOrbitRightActive,
    GroupInputId::IsCameraCraneDownActive,
    GroupInputId::IsCameraCraneUpActive,
    GroupInputId::SaveTiledScreenShot,
    GroupInputId::ResetTimeToFidget,
    GroupInputId::RejoinGame,
    GroupInputId::ToggleActivePlayerAi,
    GroupInputId::ToggleCounterWindow,
    GroupInputId::ToggleGameUpdateHistory,
    GroupInputId::ToggleSingleStepActive,
    GroupInputId::PerformSingleStep,
    GroupInputId::FlipCameraYaw,
    GroupInputId::ToggleCameraTopDown,
    GroupInputId::ToggleDisableLockedCamera,
    GroupInputId::TeleportSelectedUnits,
    GroupInputId::ForceValidateChecksum,
    GroupInputId::ToggleHomeRibbon,
    GroupInputId::ToggleWorldRibbon,
    GroupInputId::ToggleMeshRibbon,
    GroupInputId::ToggleDebugWindow,
    GroupInputId::ToggleProgrammerWindow,
    GroupInputId::ToggleEffectRibbon,
    GroupInputId::ToggleSimulationWindow,
    GroupInputId::ToggleQuestsWindow,
    GroupInputId::ToggleSpawnEntityWindow,
    GroupInputId::ToggleQorLan,
    GroupInputId::CloseAllDebugandProgrammerWindows,
    GroupInputId::ToggleDisableDetectSystemSimulation,
    GroupInputId::ToggleDisableDetectSystemVisual,
    GroupInputId::FileWatcherCheckForChanges,
};
} // namespace

// Each array converts to a span that takes its length from the array type, so adding an id to a
// list needs no count changed elsewhere: Playback gives 6 entries, Ability 18. The arrays are
// static, so the span stays valid after the call, and its elements are const.
std::span<const GameInputId> GetInputIds(GameInputGroup group)
{
    switch (group)
    {
    case GameInputGroup::Ability:
        return kAbilityGroupInputIds;
    case GameInputGroup::Inventory:
        return kInventoryGroupInputIds;
    case GameInputGroup::Glyphs:
        return kGlyphsGroupInputIds;
    case GameInputGroup::Quest:
        return kQuestGroupInputIds;
    case GameInputGroup::Movement:
        return kMovementGroupInputIds;
    case GameInputGroup::Camera:
        return kCameraGroupInputIds;
    case GameInputGroup::Communication:
        return kCommunicationGroupInputIds;
    case GameInputGroup::Playback:
        return kPlaybackGroupInputIds;
    case GameInputGroup::Other:
        return kOtherGroupInputIds;
    case GameInputGroup::Debug:
        return kDebugGroupInputIds;
    // A group added to GAME_INPUT_GROUP_VALUES without a case above ends up here at run time, and
    // because a default exists, compilers usually don't warn about the missing case. Add the array
    // and the case together.
    default:
        ASSERT(false);
        // Gives callers an empty span to loop over where the assert lets execution continue.
        return {};
    }
}
