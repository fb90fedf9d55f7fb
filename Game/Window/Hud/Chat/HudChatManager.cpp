/*
 * Keeps one channel window per chat channel for the manager's whole life, and a replaceable set of
 * container windows that borrow them as tabs. A configuration is turned into containers by
 * destroying the current ones and building new ones, and saving reads the live containers back
 * into a configuration. Signals, client callbacks and HUD posts look up the first container
 * holding their channel and drop the line when there is none. So until Load, ResetConfiguration or
 * ApplyConfiguration has built containers, no line is kept. Signals come in after ConnectSlots,
 * match chat and combat events after SetWorldClient.
 */
#include "Game/Window/Hud/Chat/HudChatManager.h"

#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputs.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamCloudText.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Chat/HudChatStreamingChat.h"
#include "Game/Window/Hud/HudStringsDef.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/WorldClient/WorldClient.h"

#include <cinttypes>

namespace
{
// Takes a pointer to a member so that one null check serves each setting. With no settings object
// a setting reads as off, which at the game's start leads to both "disabled" notices.
bool SettingIsOn(const Setting<bool> GameSettings::*setting)
{
    return g_gameSettings != nullptr && (g_gameSettings->*setting).GetValue();
}
} // namespace

HudChatManager::HudChatManager()
{
    for (int32_t i = 0; i < kHudChatChannelTypeCount; ++i)
    {
        // The array index is the channel's enum value, which GetChannelWindow relies on for its
        // lookup.
        channelWindows[i] =
            std::make_unique<HudChatChannelWindow>(def.channelWindowDef, static_cast<HudChatChannelType>(i));
        channelWindows[i]->SetOwner(this);
    }
}

HudChatManager::~HudChatManager()
{
    // Runs first because it still walks the channel windows, and because a client left with this
    // chat would keep pointers to a destroyed object.
    SetWorldClient(nullptr);
    // The container list holds plain pointers, so its own destructor would free nothing. The
    // channel windows are members and still exist while the containers are deleted.
    DestroyContainerWindows();
    DisconnectSlots();
}

void HudChatManager::RegisterDef(WindowDefRegistrations& registrations)
{
    registrations.Register(def, HudChatManagerDef::kSetName);
}

void HudChatManager::ConnectSlots()
{
    // A second call while connected changes nothing, the online-service slot included.
    if (IsInGameSlots())
        return;
    GameSlot::WatchSignals({GameSignalType::GameStarted, GameSignalType::TwitchChatMessageReceived,
                            GameSignalType::SteamFriendChatMessageReceived, GameSignalType::SteamFriendChatMessageSent,
                            GameSignalType::LobbySlotUpdated});
    if (g_qorSlots != nullptr && !isQorSlotConnected)
    {
        // The first connection hands over the list of signals. If the slot still has its list from
        // an earlier connection, it is only connected again.
        if (QorSlot::WatchedSignals().Count() == 0)
            QorSlot::WatchSignals({QorSignalType::GlobalChatLineReceived, QorSignalType::TwitchStreamRated});
        else
            g_qorSlots->ConnectSlot(*this);
        isQorSlotConnected = true;
    }
}

void HudChatManager::DisconnectSlots()
{
    StopWatchingSignals();
    if (isQorSlotConnected && g_qorSlots != nullptr)
        g_qorSlots->DisconnectSlot(*this);
    // Cleared even when the online-service slots are already gone, so that a later ConnectSlots
    // can connect anew.
    isQorSlotConnected = false;
}

void HudChatManager::SetWorldClient(WorldClient* client)
{
    if (client == worldClient)
        return;
    // The previous client is called here through the stored pointer, so it must still exist when
    // the client is switched. Call SetWorldClient(nullptr) before destroying a client that is
    // shown.
    if (worldClient != nullptr)
        worldClient->SetChat(nullptr, nullptr);
    worldClient = client;
    // The two arguments are the same object in its two roles, match chat and combat log listener.
    if (worldClient != nullptr)
        worldClient->SetChat(this, this);
    for (const std::unique_ptr<HudChatChannelWindow>& channelWindow : channelWindows)
        channelWindow->SetWorldClient(client);
}

void HudChatManager::SetStreamingChat(HudChatStreamingChat* chat)
{
    // Kept here as well as in the windows, since GetLocalStreamingChatName answers from it.
    streamingChat = chat;
    for (const std::unique_ptr<HudChatChannelWindow>& channelWindow : channelWindows)
        channelWindow->SetStreamingChat(chat);
}

void HudChatManager::SetOnlineServiceChat(HudChatOnlineServiceChat* chat)
{
    // Only the channel windows hold this chat; the manager keeps no pointer of its own.
    for (const std::unique_ptr<HudChatChannelWindow>& channelWindow : channelWindows)
        channelWindow->SetOnlineServiceChat(chat);
}

void HudChatManager::SetGameInputs(GameInputs* inputs)
{
    gameInputs = inputs;
    for (const std::unique_ptr<HudChatChannelWindow>& channelWindow : channelWindows)
        channelWindow->SetGameInputs(inputs);
}

HudChatChannelWindow& HudChatManager::GetChannelWindow(HudChatChannelType channelType)
{
    // There is no range check: the type must be one of the real channels, never Invalid.
    return *channelWindows[static_cast<int32_t>(channelType)];
}

void HudChatManager::Load()
{
    DynamicString text;
    // Without Steam the text stays empty and still goes through FromFileText, so containers are
    // built either way.
    if (g_steam != nullptr)
        ReadSteamCloudText(HudChatConfiguration::kFileName, HudChatConfiguration::kMaxFileBytes, text);
    ApplyConfiguration(HudChatConfiguration::FromFileText(text, def.defaults));
}

void HudChatManager::Save()
{
    // The stored configuration is refreshed even without Steam. Between saves GetConfiguration
    // gives the layout last applied or saved, not what the user has since moved or resized.
    configuration = CaptureConfiguration();
    if (g_steam != nullptr)
        WriteSteamCloudText(HudChatConfiguration::kFileName, configuration.ToJson());
}

void HudChatManager::ResetConfiguration()
{
    OUTPUT_PRINT("HudChatManager::ResetConfiguration");
    // Changes only the live layout; the file keeps its old content until Save is called.
    ApplyConfiguration(HudChatConfiguration::BuildDefault(def.defaults));
}

void HudChatManager::ApplyConfiguration(const HudChatConfiguration& newConfiguration)
{
    // Stored first because CreateContainerWindows reads the member. The old containers must go
    // before the new ones are built, as a channel window can sit in only one container at a time.
    configuration = newConfiguration;
    DestroyContainerWindows();
    CreateContainerWindows();
}

HudChatConfiguration HudChatManager::CaptureConfiguration() const
{
    HudChatConfiguration captured;
    captured.version = HudChatConfiguration::kVersion;
    // The order is that of the container list. Activating a container reorders only the root's
    // children, so which one is drawn on top is not captured.
    for (const HudChatChannelContainerWindow* container : containers)
    {
        HudChatContainerConfiguration& entry = captured.containers.PushBack();
        for (HudChatChannelType type : container->ChannelTypes())
            entry.channelTypes.PushBack(type);
        entry.bottomLeftOffset = container->BottomLeftOffset();
        entry.size = container->GetSize();
    }
    return captured;
}

void HudChatManager::CreateContainerWindows()
{
    ASSERT_AS(containers.IsEmpty(), "_channelContainerWindows.IsEmpty()");
    // The root takes its parent's area now, so that the containers are placed in it.
    rootWindow.OnParentAreaChanged();
    for (const HudChatContainerConfiguration& entry : configuration.containers)
    {
        auto* container = new HudChatChannelContainerWindow(def.channelContainerWindowDef, def.channelWindowDef, *this);
        // The list owns the container; the root window only shows it, which is why
        // DestroyContainerWindows both detaches and deletes it.
        containers.PushBack(container);
        rootWindow.AddChild(*container);
        for (HudChatChannelType type : entry.channelTypes)
        {
            // A layout built in code may list a channel twice; the file's reader never does.
            HudChatChannelWindow& channelWindow = GetChannelWindow(type);
            // If General is listed in two containers, the first takes it and the second finds it
            // already has a parent and skips it. Tabs beyond kMaxTabCount are skipped too. The
            // container itself stays, even if it ends up with no tab.
            if (!ASSERT_AS(channelWindow.Parent() == nullptr, "channelWindow->GetParent() == NULL") ||
                container->TabCount() >= HudChatChannelContainerWindow::kMaxTabCount)
                continue;
            container->AddChannelWindow(channelWindow);
        }
        container->Place(entry.bottomLeftOffset, entry.size);
    }
}

void HudChatManager::DestroyContainerWindows()
{
    while (!containers.IsEmpty())
    {
        HudChatChannelContainerWindow* container = containers[0];
        // Added before the container is deleted so that TopBarDrawCount never drops. With a past
        // count of 10 and containers at 3 and 5 the total is 18; after both are destroyed the past
        // count alone is 18.
        pastTopBarDrawCount += container->TopBarDrawCount();
        // Taken out of the root and the list before deletion, so that neither is left with a
        // pointer to freed memory.
        rootWindow.RemoveChild(*container);
        containers.RemoveAt(0);
        delete container;
    }
}

int32_t HudChatManager::TopBarDrawCount() const
{
    int32_t count = pastTopBarDrawCount;
    for (const HudChatChannelContainerWindow* container : containers)
        count += container->TopBarDrawCount();
    return count;
}

int32_t HudChatManager::FirstLineDrawCount() const
{
    // Needs no past count as the top bars do, because the channel windows outlive every layout
    // change.
    int32_t count = 0;
    for (const std::unique_ptr<HudChatChannelWindow>& channelWindow : channelWindows)
        count += channelWindow->GetReceiveListBox().FirstLineDrawCount();
    return count;
}

void HudChatManager::ActivateChannelWindow(int32_t channelIndex)
{
    // The number is cast unchecked, so callers must pass a HudChatActivateType value.
    ActivateChannelWindow(static_cast<HudChatActivateType>(channelIndex));
}

void HudChatManager::ActivateChannelWindow(HudChatActivateType activateType)
{
    OUTPUT_PRINT("HUDChat : ActivateChannelWindow : %s", ToString(activateType));
    // A root outside the window tree has nothing to show, so no container is opened and the focus
    // stays where it was.
    if (rootWindow.Parent() == nullptr)
        return;
    if (g_rootWindow != nullptr)
        g_rootWindow->ActivateFocusController(rootWindow);
    // The loop does not stop at the first match: if several containers accept the type, the last
    // one ends on top. Only the root's children are reordered, so the list being walked stays
    // unchanged.
    for (HudChatChannelContainerWindow* container : containers)
    {
        if (!container->ActivateChannelWindow(activateType))
            continue;
        // Drawn above the other containers from now on.
        rootWindow.RemoveChild(*container);
        rootWindow.AddChild(*container);
        HudChatChannelWindow* shown = container->GetVisibleChannelWindow();
        // Focus is given once the container is back under the root, and only to an open tab whose
        // entry box can be seen.
        if (shown != nullptr && shown->IsActive() && shown->GetEntryBox().IsVisible())
            shown->GetEntryBox().TakeFocus();
    }
}

bool HudChatManager::DeactivateActiveChannelWindow()
{
    for (HudChatChannelContainerWindow* container : containers)
    {
        HudChatChannelWindow* shown = container->GetVisibleChannelWindow();
        // Closes one tab per call; with two containers open, a second call is needed for the
        // other.
        if (shown != nullptr && shown->IsActive())
        {
            shown->Deactivate();
            return true;
        }
    }
    return false;
}

void HudChatManager::ClearAllChannels()
{
    for (HudChatChannelContainerWindow* container : containers)
    {
        // Channels are reached through the containers, so one that the current layout leaves out
        // keeps what it held from an earlier layout.
        for (HudChatChannelType type : container->ChannelTypes())
        {
            HudChatChannelWindow& channelWindow = GetChannelWindow(type);
            channelWindow.GetReceiveListBox().Clear();
            channelWindow.GetEntryBox().SetTextUtf8("");
            channelWindow.GetHistory().Clear();
        }
    }
}

bool HudChatManager::IsAnyChannelWindowActive() const
{
    for (const HudChatChannelContainerWindow* container : containers)
    {
        if (container->IsAnyChannelWindowActive())
            return true;
    }
    return false;
}

HudChatChannelContainerWindow* HudChatManager::FindChannelContainerWindow(HudChatChannelType channelType) const
{
    for (HudChatChannelContainerWindow* container : containers)
    {
        if (container->HasChannelType(channelType))
            return container;
    }
    return nullptr;
}

bool HudChatManager::IsPointOverOpenContainer(const Point& point) const
{
    for (const HudChatChannelContainerWindow* container : containers)
    {
        // A container whose top bar is hidden counts as closed, so a point over it does not count
        // as the chat's.
        if (container->IsTopBarShown() && container->Area().Contains(point))
            return true;
    }
    return false;
}

bool HudChatManager::OnChatMouseWheelMoved(const MouseWheelEvent& event)
{
    for (HudChatChannelContainerWindow* container : containers)
    {
        // The first container in list order to take the event ends the search. The world view gets
        // it only when none did, and without a world view the event is reported as not handled.
        if (container->OnMouseWheelMoved(event))
            return true;
    }
    return mainViewWindow != nullptr && mainViewWindow->OnMouseWheelMoved(event);
}

HudChatChannelType HudChatManager::GetPeekedChannelType() const
{
    // Nothing is peeked while a channel is open for typing.
    if (IsAnyChannelWindowActive())
        return HudChatChannelType::Invalid;
    const GameInputs* inputs = gameInputs != nullptr ? gameInputs : g_gameInputs;
    const int32_t shown = inputs != nullptr ? inputs->GetChatHistoryToShow() : -1;
    // With four channels, 0 to 3 are accepted; 4 or the -1 used when there are no inputs gives
    // Invalid.
    return shown >= 0 && shown < kHudChatChannelTypeCount ? static_cast<HudChatChannelType>(shown)
                                                          : HudChatChannelType::Invalid;
}

const char* HudChatManager::GetLocalStreamingChatName() const
{
    return streamingChat != nullptr ? streamingChat->GetLocalChatName() : "";
}

void HudChatManager::AddNotification(const char* text)
{
    if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::General))
        container->AddNotification(text);
}

void HudChatManager::AddLastHitChallengeScoreMessage(uint64_t accountId, int32_t score)
{
    // The channel window exists even when no container shows it, so without this check lines would
    // gather in a window nobody sees.
    if (FindChannelContainerWindow(HudChatChannelType::General) != nullptr)
        GetChannelWindow(HudChatChannelType::General).AddLastHitChallengeScoreMessage(accountId, score);
}

void HudChatManager::AddPingMessage(int32_t playerIndex, WorldPingType pingType, const Entity* targetUnit)
{
    if (FindChannelContainerWindow(HudChatChannelType::General) != nullptr)
        GetChannelWindow(HudChatChannelType::General).AddPingMessage(playerIndex, pingType, targetUnit);
}

void HudChatManager::AddSurrenderVoteStartedMessage(int32_t teamIndex, int32_t playerIndexOnTeam)
{
    if (FindChannelContainerWindow(HudChatChannelType::General) != nullptr)
        GetChannelWindow(HudChatChannelType::General).AddSurrenderVoteStartedMessage(teamIndex, playerIndexOnTeam);
}

void HudChatManager::ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam)
{
    AddSurrenderVoteStartedMessage(teamIndex, playerIndexOnTeam);
}

void HudChatManager::ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount, int32_t noCount)
{
    if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::General))
        container->AddSurrenderVoteResultMessage(teamIndex, didSucceed, yesCount, noCount);
}

void HudChatManager::ShowMatchMessage(const char* text)
{
    AddNotification(text);
}

void HudChatManager::ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text)
{
    // Only the destination All is marked as sent to everyone; any other destination is passed on
    // as not for all.
    if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::General))
        container->AddPlayerChatMessage(senderPlayerIndex, destination == SendChatDestination::All, text);
}

const Entity* HudChatManager::ActiveHero() const
{
    // Any missing link, be it the client, its player entity, the player part or the hero, gives
    // null instead of a failure.
    const Entity* player = worldClient != nullptr ? worldClient->GetActivePlayer().GetPlayer() : nullptr;
    const IPlayer* part = player != nullptr ? player->IPlayer() : nullptr;
    return part != nullptr ? part->avatar.Hero() : nullptr;
}

void HudChatManager::OnCombatLogEvent(const WorldCombatLogEvent& event)
{
    if (!SettingIsOn(&GameSettings::isCombatLogEnabled) || worldClient == nullptr)
        return;
    const Entity* activePlayer = worldClient->GetActivePlayer().GetPlayer();
    const Entity* activeHero = ActiveHero();
    // The null check matters: with no hero yet, an event without a target would otherwise compare
    // null with null and count as being about the hero.
    const bool isAboutHero = activeHero != nullptr && event._target == activeHero;
    // Matches what the player caused, while the test above matches what happened to the hero.
    // Either is enough, and an event that meets both is still posted once.
    const bool isAboutPlayer = activePlayer != nullptr && event._sourcePlayer == activePlayer;
    if (!isAboutHero && !isAboutPlayer)
        return;
    if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Combat))
        container->AddCombatLogMessage(event, activeHero);
}

bool HudChatManager::IsGameStarted() const
{
    return worldClient != nullptr && worldClient->IsGameStarted();
}

void HudChatManager::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    // Not held back by IsGameStarted, unlike the outside chat lines below.
    case GameSignalType::GameStarted:
        if (!SettingIsOn(&GameSettings::isCombatLogEnabled))
        {
            if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Combat))
                container->AddCombatLogDisabledNotice();
        }
        if (!SettingIsOn(&GameSettings::isTeamChatEnabled))
        {
            if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::General))
                container->AddTeamChatDisabledNotice();
        }
        break;
    case GameSignalType::TwitchChatMessageReceived:
        if (!IsGameStarted())
            break;
        if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Twitch))
            container->AddTwitchMessage(signal.text, signal.chatLine);
        break;
    case GameSignalType::SteamFriendChatMessageReceived:
    {
        if (!IsGameStarted())
            break;
        // The client is not null here, since IsGameStarted answers false without one.
        const IgnoreList* ignoreList = worldClient->GetIgnoreList();
        if (ignoreList != nullptr && ignoreList->IsIgnored(signal.id))
        {
            OUTPUT_PRINT("Ignoring steam chat message! (account is on ignore list) : %" PRId64, signal.id);
            break;
        }
        const uint64_t self = g_steam != nullptr ? g_steam->GetUserId() : 0;
        // The sender goes first and the receiver second; the sent case below swaps the two.
        // Without Steam the user's own id is 0.
        if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Steam))
            container->AddSteamFriendMessage(static_cast<uint64_t>(signal.id), self, signal.text);
        break;
    }
    case GameSignalType::SteamFriendChatMessageSent:
    {
        if (!IsGameStarted())
            break;
        const uint64_t self = g_steam != nullptr ? g_steam->GetUserId() : 0;
        if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Steam))
            container->AddSteamFriendMessage(self, static_cast<uint64_t>(signal.id), signal.text);
        break;
    }
    case GameSignalType::LobbySlotUpdated:
        OnLobbySlotUpdated(signal.value);
        break;
    // The cases must match the list given to WatchSignals in ConnectSlots; a signal added there
    // without a case here ends in this assertion.
    default:
        ASSERT(false);
        break;
    }
}

void HudChatManager::OnLobbySlotUpdated(int32_t seatIndex)
{
    // The index comes from the host: only a seat of the lobby held by a human posts.
    const PlayerSlots* seats = worldClient != nullptr ? &worldClient->GetLobby().GetLobby().playerSlots : nullptr;
    // The order of the tests matters: Slot is reached only with a lobby present and an index
    // within both limits. An index equal to Count() is already one too far.
    if (seats == nullptr || seatIndex < 0 || seatIndex >= PlayerSlots::kMaxSlotCount || seatIndex >= seats->Count() ||
        !seats->Slot(seatIndex).IsOccupiedWithHuman())
    {
        OUTPUT_PRINT("HUDChat : no human seat %d for its quit notice", seatIndex);
        return;
    }
    const PlayerSlot& seat = seats->Slot(seatIndex);
    // Only a reason of 0 goes on to the notice. Other reasons, or a HUD without its texts, end
    // here with nothing posted or printed.
    if (static_cast<int32_t>(seat._humanPlayState.quitGameReason) != 0 || hudStrings == nullptr)
        return;
    DynamicString text;
    // The seat left for another match: its own text, naming the player (the away warning names
    // nobody and would tell the user they are away).
    hudStrings->playerQuitGameToJoinAnotherMatchedGameMessage.Format(text, seat.PlayerName());
    AddNotification(text);
}

void HudChatManager::OnSignal(QorSignal& signal)
{
    switch (signal.Type())
    {
    case QorSignalType::GlobalChatLineReceived:
        // Online-service lines can arrive with no match running, so they are dropped until the
        // shown client's game has started.
        if (!IsGameStarted())
            break;
        if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::General))
            container->AddQorGlobalChatMessage(signal.text);
        break;
    case QorSignalType::TwitchStreamRated:
        if (!IsGameStarted())
            break;
        if (HudChatChannelContainerWindow* container = FindChannelContainerWindow(HudChatChannelType::Twitch))
            container->AddTwitchStreamRatedMessage(signal.name);
        break;
    // As with the game signals, each type watched in ConnectSlots needs its case here.
    default:
        ASSERT(false);
        break;
    }
}
