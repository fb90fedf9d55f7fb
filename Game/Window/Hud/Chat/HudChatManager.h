// The in-match chat of the HUD: one channel window per channel (General, Combat, Twitch, Steam),
// the tabbed container windows that show them, laid out by the user's "hudchat.json", and the
// chat's root window under which the containers live. It is the one way lines reach the chat:
// game signals (the game start's notices, stream lines, Steam friend lines, a seat that left for
// another match), online-service signals (global lines, stream ratings), the shown client's combat
// log and match chat (surrender votes, debug actions, received player lines) and the HUD's own
// notices. Lines from outside the match are taken only once the client's game has started, and
// combat events only with the combat log on and about the active player or their hero. A post for
// a channel no container shows is dropped without a word. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Core/GameSlot.h"
#include "Game/Qor/QorSlot.h"
#include "Game/Window/Hud/Chat/HudChatActivateType.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindowOwner.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowOwner.h"
#include "Game/Window/Hud/Chat/HudChatConfiguration.h"
#include "Game/Window/Hud/Chat/HudChatManagerDef.h"
#include "Game/Window/Hud/Chat/HudChatRootWindow.h"
#include "Game/Window/Hud/HudChatManagerInputs.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientMatchChat.h"

#include <cstdint>
#include <memory>

class Entity;
class GameInputs;
class HudChatChannelContainerWindow;
class HudChatChannelWindow;
class HudChatOnlineServiceChat;
class HudChatStreamingChat;
class HudStringsDef;
class Window;
class WindowDefRegistrations;
class WorldClient;

class HudChatManager : public HudChatManagerInputs,
                       public HudChatChannelWindowOwner,
                       public HudChatChannelContainerWindowOwner,
                       public WorldClientMatchChat,
                       public WorldCombatLogListener,
                       private GameSlot,
                       private QorSlot,
                       private HudChatRootWindow::WheelTarget
{
public:
    HudChatManager();
    ~HudChatManager() override;
    HudChatManager(const HudChatManager&) = delete;
    HudChatManager& operator=(const HudChatManager&) = delete;

    // "Hud-Chat".
    void RegisterDef(WindowDefRegistrations& registrations);
    // Once, after the definitions loaded: game signals 4, 79, 66, 65, 81 and online-service signals
    // 7 and 75, until DisconnectSlots.
    void ConnectSlots();
    void DisconnectSlots();

    // The client shown (null for none): the chat becomes its match chat and its combat log's
    // listener, given back to the previous client.
    void SetWorldClient(WorldClient* client);
    // Each not owned, null for none: the HUD's texts, the world view the wheel falls back to, the
    // streaming and online-service chats, the game inputs whose held keys peek a channel (the
    // program's by default).
    void SetHudStrings(const HudStringsDef* strings) { hudStrings = strings; }
    void SetMainViewWindow(Window* window) { mainViewWindow = window; }
    void SetStreamingChat(HudChatStreamingChat* chat);
    void SetOnlineServiceChat(HudChatOnlineServiceChat* chat);
    void SetGameInputs(GameInputs* inputs);

    // Reads "hudchat.json" (the defaults when missing, unreadable, of another version or without a
    // usable container) and builds the containers.
    void Load();
    // Captures the live layout and writes "hudchat.json" whole.
    void Save();
    // The default layout, its containers built again ("/resetlayout").
    void ResetConfiguration() override;
    // Builds the containers of a configuration, the current ones destroyed first.
    void ApplyConfiguration(const HudChatConfiguration& newConfiguration);
    // The live layout: version 1, each container's tabs, offset and size.
    HudChatConfiguration CaptureConfiguration() const;
    const HudChatConfiguration& GetConfiguration() const { return configuration; }

    // HudChatManagerInputs: channelIndex is a HudChatActivateType.
    bool IsAnyTextEntryOpen() const override { return IsAnyChannelWindowActive(); }
    void ActivateChannelWindow(int32_t channelIndex) override;
    void ActivateChannelWindow(HudChatActivateType activateType);
    // The first container with an open tab closes it; false when none is open.
    bool DeactivateActiveChannelWindow();
    // Every channel emptied: lines, entry text and history.
    void ClearAllChannels();
    bool IsAnyChannelWindowActive() const override;
    // The first container holding the channel, or null.
    HudChatChannelContainerWindow* FindChannelContainerWindow(HudChatChannelType channelType) const;
    // Whether an open container lies under the point (so that a click there is the chat's).
    bool IsPointOverOpenContainer(const Point& point) const;

    // The convenience posts, dropped where no container shows General.
    void AddNotification(const char* text);
    void AddLastHitChallengeScoreMessage(uint64_t accountId, int32_t score);
    void AddPingMessage(int32_t playerIndex, WorldPingType pingType, const Entity* targetUnit);
    void AddSurrenderVoteStartedMessage(int32_t teamIndex, int32_t playerIndexOnTeam);

    HudChatRootWindow& GetRootWindow() { return rootWindow; }
    HudChatManagerDef& GetDef() { return def; }
    HudChatChannelWindow& GetChannelWindow(HudChatChannelType channelType);
    int32_t ContainerCount() const { return containers.Count(); }
    HudChatChannelContainerWindow& GetContainer(int32_t index) { return *containers[index]; }
    // Frames in which a container drew its top bar, summed over the containers that lived.
    int32_t TopBarDrawCount() const;
    // Draws of the channels' receive lists' oldest lines, summed over the four channels.
    int32_t FirstLineDrawCount() const;

    // WorldClientMatchChat.
    void ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam) override;
    void ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount, int32_t noCount) override;
    void ShowMatchMessage(const char* text) override;
    void ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text) override;

    // WorldCombatLogListener.
    void OnCombatLogEvent(const WorldCombatLogEvent& event) override;

    // HudChatChannelContainerWindowOwner.
    HudChatChannelType GetPeekedChannelType() const override;
    const char* GetLocalStreamingChatName() const override;

    // GameSlot and QorSlot: the signal intake.
    void OnSignal(const GameSignal& signal) override;
    void OnSignal(QorSignal& signal) override;

private:
    bool OnChatMouseWheelMoved(const MouseWheelEvent& event) override;
    void CreateContainerWindows();
    void DestroyContainerWindows();
    bool IsGameStarted() const;
    void OnLobbySlotUpdated(int32_t seatIndex);
    const Entity* ActiveHero() const;

    HudChatManagerDef def;
    HudChatRootWindow rootWindow{*this};
    std::unique_ptr<HudChatChannelWindow> channelWindows[kHudChatChannelTypeCount];
    HudChatConfiguration configuration;
    DynamicVector<HudChatChannelContainerWindow*> containers;
    WorldClient* worldClient = nullptr;
    const HudStringsDef* hudStrings = nullptr;
    Window* mainViewWindow = nullptr;
    HudChatStreamingChat* streamingChat = nullptr;
    GameInputs* gameInputs = nullptr;
    bool isQorSlotConnected = false;
    // Top bar frames of containers already destroyed.
    int32_t pastTopBarDrawCount = 0;
};
