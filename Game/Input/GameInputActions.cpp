/*
 * Decides whether an input's action may run and carries it out. PassesCheck answers for the
 * input's check; Execute picks the action by id and works on the owner's world client, its target
 * interfaces or the global device, settings and profiler objects. Player orders leave as commands
 * sent through the world client, and several refusals go to the feedback system instead. No state
 * is kept here: the screenshot counter and the escape time live in the input passed in. Targets
 * may be null, so they are tested before use.
 */
#include "Game/Input/GameInputActions.h"

#include "Core/Debug/Profiler.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/DropQuestItemsCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/Window/Hud/HudChatManagerInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/UiTips/UiTipWindowInputs.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSelection.h"

namespace
{
// Null without a client as well as without a hero, so a non-null result also proves that there is
// a client to send commands through.
Entity* ActiveHero(const GameInputs& inputs)
{
    WorldClient* client = inputs.GetWorldClient();
    return client != nullptr ? client->GetActivePlayer().HeroUnit() : nullptr;
}
} // namespace

bool GameInputActions::PassesMatchCheck(const GameInputs& inputs)
{
    // Started, not over, and no loading step running.
    using State = WorldClientLoading::LoadingState;
    WorldClient* client = inputs.GetWorldClient();
    if (client == nullptr || !client->IsGameStarted() || client->IsInPostGame())
        return false;
    const State state = client->GetLoading().GetLoadingState();
    return state == State::Invalid || state == State::PreparedForNewGameWithNoServer || state == State::Loaded;
}

bool GameInputActions::IsPlayingBack(const GameInputs& inputs)
{
    WorldClient* client = inputs.GetWorldClient();
    return client != nullptr && client->GetRecordPlaybacker().IsPlaybacking();
}

// Standard adds a closed chat entry to the match check, so keys typed into a message don't trigger
// actions, and Hero adds a hero on top of that. Playback asks only for a running playback, not for
// a match. None and Unchecked fall to the default and pass.
bool GameInputActions::PassesCheck(const GameInput& input, const GameInputs& inputs)
{
    switch (input.GetCheck())
    {
    case GameInput::Check::Match:
        return PassesMatchCheck(inputs);
    case GameInput::Check::Standard:
        return PassesMatchCheck(inputs) && !inputs.IsChatEntryOpen();
    case GameInput::Check::Hero:
        return PassesMatchCheck(inputs) && !inputs.IsChatEntryOpen() && ActiveHero(inputs) != nullptr;
    case GameInput::Check::Playback:
        return IsPlayingBack(inputs);
    default:
        return true;
    }
}

// Doesn't repeat the check, so a caller that wants it must ask PassesCheck first. The index, ping
// type and delta come from the input, which lets several ids share one case. An id without a case
// does nothing.
void GameInputActions::Execute(GameInput& input, GameInputs& inputs)
{
    using Id = GameInputId;
    const GameInputTargets& targets = inputs.GetTargets();
    WorldClient* client = inputs.GetWorldClient();
    const bool isPlayingBack = IsPlayingBack(inputs);
    switch (input.GetId())
    {
    case Id::ToggleCameraFollowHero:
        if (targets.mainViewCamera != nullptr)
            targets.mainViewCamera->ToggleFollowHeroLocked();
        break;
    case Id::ResetCamera:
        if (targets.mainViewCamera != nullptr)
            targets.mainViewCamera->ApplyMode(false);
        break;
    case Id::ToggleEscapeMenu:
        if (targets.frontEnd != nullptr)
            targets.frontEnd->ToggleEscapeMenu();
        break;
    case Id::ToggleFullScreen:
        ToggleWindowType(static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen));
        break;
    case Id::ToggleVirtualFullScreen:
        ToggleWindowType(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen));
        break;
    case Id::SaveScreenShot:
        SaveScreenShot(input);
        break;
    case Id::ToggleClipCursor:
        if (g_renderDevice != nullptr)
            g_renderDevice->ToggleCursorClipping();
        break;
    case Id::TogglePaused:
        if (client != nullptr)
            client->GetPause().TogglePause();
        break;
    case Id::EscapeCurrentUiState:
        EscapeCurrentUiState(input, inputs);
        break;
    case Id::ToggleCinematicMode:
        ToggleCinematicMode();
        break;
    case Id::ToggleSelectHeroOnlyMode:
        ToggleSelectionMode(inputs, static_cast<int32_t>(UnitSelectionMode::HeroOnly));
        break;
    case Id::ToggleSelectNonHeroNonStructureOnlyMode:
        ToggleSelectionMode(inputs, static_cast<int32_t>(UnitSelectionMode::NonHeroNonStructureOnly));
        break;
    case Id::OpenTeamChatEntry:
    case Id::OpenAllChatEntry:
    case Id::OpenTwitchChatEntry:
    case Id::OpenSteamChatEntry:
    case Id::OpenCombatLog:
        if (targets.hud != nullptr && targets.hud->IsHudVisible() && targets.hud->GetChatManager() != nullptr)
            targets.hud->GetChatManager()->ActivateChannelWindow(input.index);
        break;
    case Id::IncreaseSpecialAbilityLevel0:
    case Id::IncreaseSpecialAbilityLevel1:
    case Id::IncreaseSpecialAbilityLevel2:
    case Id::IncreaseSpecialAbilityLevel3:
        // Ignored during playback, like each case below that sends an order for the player.
        if (!isPlayingBack)
            IncreaseSpecialAbilityLevel(input, inputs);
        break;
    case Id::DropQuestItem:
        if (!isPlayingBack)
            DropQuestItem(inputs);
        break;
    case Id::ToggleQuickGlyphPurchasePanel0:
    case Id::ToggleQuickGlyphPurchasePanel1:
        if (!isPlayingBack)
            ToggleQuickGlyphPurchasePanel(input, inputs);
        break;
    case Id::ToggleAlertPing:
    case Id::ToggleRetreatPing:
        if (!isPlayingBack && targets.cursorAction != nullptr)
        {
            targets.cursorAction->CancelToDefaultState();
            targets.cursorAction->EnterPingState(input.pingType);
        }
        break;
    case Id::ToggleShopWindow:
        if (targets.hud != nullptr)
            targets.hud->ToggleShop();
        break;
    case Id::ToggleHeroOverviewWindow:
        if (targets.hud != nullptr)
            targets.hud->ToggleHeroOverview();
        break;
    case Id::ToggleDeathSummaryWindow:
        if (targets.hud != nullptr)
            targets.hud->ToggleDeathSummary();
        break;
    case Id::HeroAttack:
        if (!isPlayingBack && targets.cursorAction != nullptr)
        {
            targets.cursorAction->CancelToDefaultState();
            targets.cursorAction->EnterAttackState();
        }
        break;
    case Id::HeroStop:
        if (!isPlayingBack)
            HeroStop(inputs);
        break;
    case Id::PlayEmote:
        if (!isPlayingBack)
            PlayEmote(inputs);
        break;
    case Id::IncreaseRecordedGameSpeed:
    case Id::DecreaseRecordedGameSpeed:
        ChangePlaybackSpeed(input, inputs);
        break;
    case Id::JumpRecordedGameBackSmall:
    case Id::JumpRecordedGameBackLarge:
    case Id::JumpRecordedGameForwardSmall:
    case Id::JumpRecordedGameForwardLarge:
        JumpPlayback(input, inputs);
        break;
    case Id::ToggleProfiling:
        ToggleProfiling();
        break;
    default:
        break;
    }
}

// Asking for the current type returns to Normal, while asking for the other switches straight
// over: VirtualFullScreen wanted in ExclusiveFullScreen gives VirtualFullScreen. The options are a
// local copy, so they take effect only through ApplyOptions.
void GameInputActions::ToggleWindowType(int32_t windowType)
{
    if (g_renderDevice == nullptr)
        return;
    RenderDeviceOptions options = g_renderDevice->GetOptions();
    options.windowType =
        options.windowType == windowType ? static_cast<int32_t>(RenderDeviceWindowType::Normal) : windowType;
    g_renderDevice->ApplyOptions(options);
}

// Tries numbers upward until no file has that name. The counter moves on before the test, so the
// next call starts after the number returned: with 0 and 1 on disk and the counter at 0, the
// result uses 2 and the counter ends at 3. Without a file system the path stays empty.
FilePath GameInputActions::FindFreeScreenShotPath(GameInput& input)
{
    FilePath path;
    if (!ASSERT(g_fileSystem != NULL))
        return path;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kScreenShotFolder);
    do
    {
        const FilePath name(kScreenShotFormat, input.screenShotCounter);
        g_fileSystem->BuildFullFileName(path, folder, name, kScreenShotExtension);
        ++input.screenShotCounter;
    } while (g_fileSystem->FileExists(path));
    return path;
}

void GameInputActions::SaveScreenShot(GameInput& input)
{
    const FilePath path = FindFreeScreenShotPath(input);
    // The tests run left to right, so a write is tried only with a device and a path. A failed
    // write still uses up its number.
    const bool isSaved = g_renderDevice != nullptr && !path.IsEmpty() && g_renderDevice->SaveScreenShot(path);
    if (isSaved)
        OUTPUT_PRINT("ScreenShot Saved: %s", path.GetBuffer());
    else
        OUTPUT_PRINT("ScreenShot Failed: %s", path.GetBuffer());
}

// One press undoes one layer, tried in a fixed order: cursor action, unit selection, top HUD
// window, then the escape menu. The first three store the time, which holds back the menu so that
// quick repeated presses don't open it by accident.
void GameInputActions::EscapeCurrentUiState(GameInput& input, GameInputs& inputs)
{
    const GameInputTargets& targets = inputs.GetTargets();
    // A visible tip ends the press here and leaves the other layers and the stored time untouched.
    if (targets.uiTipWindow != nullptr && targets.uiTipWindow->IsVisible())
        return;
    if (targets.cursorAction != nullptr && !targets.cursorAction->IsInDefaultState())
    {
        targets.cursorAction->CancelToDefaultState();
        input.lastEscapeSeconds = RealTime::GetSeconds();
        return;
    }
    WorldClient* client = inputs.GetWorldClient();
    if (client != nullptr && client->GetSelection().SelectedUnit() != nullptr)
    {
        client->GetSelection().Deselect();
        input.lastEscapeSeconds = RealTime::GetSeconds();
        return;
    }
    if (targets.hud != nullptr && targets.hud->CloseTopWindow())
    {
        input.lastEscapeSeconds = RealTime::GetSeconds();
        return;
    }
    if (targets.frontEnd == nullptr)
        return;
    // Hiding the menu stores no time, so it adds no delay to showing it again.
    if (targets.frontEnd->IsEscapeMenuVisible())
    {
        targets.frontEnd->HideEscapeMenu();
        return;
    }
    const float throttle =
        g_worldConst != nullptr ? g_worldConst->userInterface.escapeUiStateEscapeMenuThrottleTime : 0.0f;
    // Negative means that nothing was closed yet, so the menu opens at once. Otherwise the
    // throttle must have passed: with a throttle of 0.5 and the last close at 10.0, a press at
    // 10.3 does nothing and one at 10.5 opens the menu. Without world constants the throttle is 0.
    if (input.lastEscapeSeconds < 0.0f || RealTime::GetSeconds() - input.lastEscapeSeconds >= throttle)
        targets.frontEnd->ShowEscapeMenu();
}

void GameInputActions::ToggleCinematicMode()
{
    if (g_gameSettings == nullptr)
        return;
    Setting<bool>& setting = g_gameSettings->cinematicModeEnabled;
    setting.SetValue(!setting.GetValue());
    setting.NotifyChanged(false);
}

// Asking for the mode that is already on returns to All; asking for another replaces the current
// one directly, without passing through All.
void GameInputActions::ToggleSelectionMode(GameInputs& inputs, int32_t mode)
{
    HudInputs* hud = inputs.GetTargets().hud;
    if (hud == nullptr)
        return;
    const UnitSelectionMode wanted = static_cast<UnitSelectionMode>(mode);
    const UnitSelectionMode newMode = hud->GetUnitSelectionMode() == wanted ? UnitSelectionMode::All : wanted;
    hud->SetUnitSelectionMode(newMode);
    // The report gets the mode now in force, so switching HeroOnly off is reported as All. It is a
    // bracket of its own, so none is opened here.
    if (inputs.GetTargets().inputFeedbackSystem != nullptr)
        inputs.GetTargets().inputFeedbackSystem->AddUnitSelectionModeChanged(newMode);
}

void GameInputActions::IncreaseSpecialAbilityLevel(const GameInput& input, GameInputs& inputs)
{
    Entity* hero = ActiveHero(inputs);
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    Entity* ability = hero->IUnit()->abilities.SpecialAbility(input.index);
    if (ability == nullptr)
        return;
    // One query both decides and explains: the object that refuses the increase is handed to the
    // feedback system, so the reason shown fits the decision.
    const IncreaseAbilityLevelQuery query(ability);
    if (query.CanIncrease())
    {
        IncreaseAbilityLevelCommand command;
        command.abilityId = EntityReference(ability->GetId());
        inputs.GetWorldClient()->SendCommand(command);
    }
    else if (inputs.GetTargets().inputFeedbackSystem != nullptr)
    {
        inputs.GetTargets().inputFeedbackSystem->IncreaseAbilityLevel(query);
    }
}

// A complete bracket with a single id and no parameter text, so it must not be called while
// another bracket is open.
void GameInputActions::ReportFeedback(GameInputs& inputs, int32_t feedbackId, const char* contextName)
{
    InputFeedbackSystem* feedback = inputs.GetTargets().inputFeedbackSystem;
    if (feedback == nullptr)
        return;
    feedback->BeginFeedback();
    feedback->AddFeedback(static_cast<InputFeedbackId>(feedbackId), nullptr);
    feedback->EndFeedback(contextName);
}

void GameInputActions::DropQuestItem(GameInputs& inputs)
{
    WorldClient* client = inputs.GetWorldClient();
    Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    const PlayerItems& items = player->IPlayer()->items;
    // Only the first place is looked at to tell whether there is a quest item. An empty place and
    // a forbidden drop end in the same feedback, while a missing player ends without any. The
    // command names the player, not an item.
    if (items.questItems.ItemAt(0) != nullptr && items.CanManuallyDropQuestItem())
    {
        DropQuestItemsCommand command;
        command.playerId = EntityReference(player->GetId());
        client->SendCommand(command);
        return;
    }
    ReportFeedback(inputs, static_cast<int32_t>(InputFeedbackId::DropItemsFailed), "DropItemsFailed");
}

// The HUD is asked first; only when it is missing or refuses is a reason looked for. Missing
// points are tested before the glyph, so with 0 points the player is told about the points even if
// both reasons apply.
void GameInputActions::ToggleQuickGlyphPurchasePanel(const GameInput& input, GameInputs& inputs)
{
    HudInputs* hud = inputs.GetTargets().hud;
    Entity* hero = ActiveHero(inputs);
    WorldClient* client = inputs.GetWorldClient();
    Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    if (hud != nullptr && hud->CanToggleQuickGlyphPurchasePanel(input.index))
    {
        hud->ToggleQuickGlyphPurchasePanel(input.index);
        return;
    }
    if (hero->IUnit()->experience.UnspentGlyphPoints() <= 0)
    {
        ReportFeedback(inputs,
                       static_cast<int32_t>(InputFeedbackId::ToggleQuickGlyphPurchasePanelFailedNoUnspentPoints),
                       "ToggleQuickGlyphPurchasePanelFailedNoUnspentPoints");
        return;
    }
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    const PlayerItems& items = player->IPlayer()->items;
    const Entity* glyph = items.glyphItems.GetItemAtButton(input.index);
    // An empty button gives no reason to report, so with points left and no glyph there the press
    // ends silently.
    if (glyph != nullptr && !items.CanPurchaseAnyFutureItem(glyph))
    {
        ReportFeedback(inputs,
                       static_cast<int32_t>(InputFeedbackId::ToggleQuickGlyphPurchasePanelFailedCannotUpgradeGlyph),
                       "ToggleQuickGlyphPurchasePanelFailedCannotUpgradeGlyph");
    }
}

void GameInputActions::HeroStop(GameInputs& inputs)
{
    if (inputs.GetWorldClient() == nullptr)
        return;
    HeroStopCommand command;
    inputs.GetWorldClient()->SendCommand(command);
}

void GameInputActions::PlayEmote(GameInputs& inputs)
{
    Entity* hero = ActiveHero(inputs);
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    // Emote place 0 is the one used. The command identifies the ability by the index of its
    // definition, not by an entity id as the level command does, so the definition must exist.
    Entity* emote = hero->IUnit()->abilities.EmoteAbility(0);
    if (emote == nullptr || emote->Def() == nullptr)
        return;
    HeroUseAbilityCommand command;
    command.abilityDefId.SetIndex(emote->Def()->entityDefId.Index());
    inputs.GetWorldClient()->SendCommand(command);
}

// Needs a world client, which a true IsPlayingBack guarantees. Speeds are stepped as consecutive
// numbers and held between 0 and kWorldRecordPlaybackSpeedCount - 1: at speed 0 a delta of -1
// gives -1, which becomes 0 again.
void GameInputActions::ChangePlaybackSpeed(const GameInput& input, GameInputs& inputs)
{
    WorldRecordPlaybacker& playbacker = inputs.GetWorldClient()->GetRecordPlaybacker();
    const int32_t speed = static_cast<int32_t>(playbacker.GetSpeed()) + input.delta;
    const int32_t clamped =
        speed < 0 ? 0 : (speed >= kWorldRecordPlaybackSpeedCount ? kWorldRecordPlaybackSpeedCount - 1 : speed);
    playbacker.SetSpeed(static_cast<WorldRecordPlaybackSpeed>(clamped));
}

// Needs a world client too. The jump is held inside the recording: with beginTick 0, endTick 9000
// and the current tick 8800, a delta of 600 gives 9400 and lands on 9000.
void GameInputActions::JumpPlayback(const GameInput& input, GameInputs& inputs)
{
    WorldRecordPlaybacker& playbacker = inputs.GetWorldClient()->GetRecordPlaybacker();
    const WorldRecordHeader& header = playbacker.Header();
    const int32_t current = static_cast<int32_t>(playbacker.GetCurrentTick());
    int32_t target = current + input.delta;
    if (target < header.beginTick)
        target = header.beginTick;
    if (target > header.endTick)
        target = header.endTick;
    playbacker.JumpToTick(target);
}

// Leaves the setting as it is and toggles the profiler only when its connection differs from it,
// so a press while both are on, or both off, does nothing.
void GameInputActions::ToggleProfiling()
{
    if (g_debug == nullptr || g_profiler == nullptr)
        return;
    // The capture runs exactly while the setting is on.
    if (g_debug->enableProfileCapture.GetValue() != g_profiler->IsConnected())
        g_profiler->Toggle(true);
}
