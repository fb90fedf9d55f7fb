// The client end of a lock-step match. It owns the client world and runs it in 10 ms ticks: online
// only as far as the host has sent every command, offline (the practice modes, recordings, tools)
// on its own. It turns the local player's commands into packets (or, offline, into queued
// commands of its own next tick), acknowledges the host's command batches, compares checksums
// when asked and keeps a diagnostic save of the first mismatch, and drives the start, the end and
// the teardown of a match.
//
// The world and its entities reach the client only through the role interfaces it implements
// (WorldClientRoles and those it hands out, the playback's WorldClientPlayback and the map's
// WorldClientMapLooks): they show the world's loading, raise the user interface's game signals, see
// the match through the active player, show alerts and react when the game is over.
//
// The game object's presentation (its main view window, the HUD) is reached through interfaces it
// sets; while none is set those calls are skipped, and the world's chat, ping and voice lines are
// logged instead.
#pragma once

#include "Game/Core/GameSignalType.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Network/Packets/SendChatDestination.h"
#include "Game/Render/MainViewDecalMeshBuilder.h"
#include "Game/Render/MainViewParticleMeshRenderer.h"
#include "Game/Render/PotentiallyVisibleUnits.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Game/Terrain/TerrainLight.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSky.h"
#include "Game/Terrain/TerrainWater.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldEnums.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientAlerts.h"
#include "Game/WorldClient/WorldClientChatSendResult.h"
#include "Game/WorldClient/WorldClientLineLog.h"
#include "Game/WorldClient/WorldClientLoading.h"
#include "Game/WorldClient/WorldClientLobby.h"
#include "Game/WorldClient/WorldClientMapLooks.h"
#include "Game/WorldClient/WorldClientNetwork.h"
#include "Game/WorldClient/WorldClientPause.h"
#include "Game/WorldClient/WorldClientPingLimiter.h"
#include "Game/WorldClient/WorldClientPlayback.h"
#include "Game/WorldClient/WorldClientRoles.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldClient/WorldClientUnitKeyframePlayer.h"

#include <cstdint>
#include <memory>

class Command;
class CursorAction;
class DebugActiveHeroCombatLog;
class WorldCombatLogListener;
class DebugLatency;
class Entity;
class HeroPreferences;
class IgnoreList;
class InputFeedbackSystem;
class IUnitAnimationKeyframePlayer;
class MainView;
class Packet;
class PlayerSlots;
class SoundId;
class TerrainDecals;
class TerrainOverlayTexture;
class TerrainRenderer;
class TerrainSubPatches;
class UseAbilityQuery;
class UserInterfaceBillboards;
class UserInterfaceOrderBillboards;
struct Vector3;
class World;
class WorldChecksum;
class WorldPackage;
struct Size;
class WorldClientFloatingText;
class WorldClientFrontEnd;
class WorldClientHud;
class WorldClientMainView;
class EffectSystem;
class GameViewCommandClickFeedback;
class GameViewDamagePresentation;
class WorldClientTerrainLight;
class WorldClientControlGroups;
class WorldClientGamePerformance;
class WorldClientItemHints;
class WorldClientRichPresence;
class WorldClientSelection;
class WorldClientVoiceChat;
class WorldEffects;
class WorldServer;
class WorldRecordPlaybackerSnapshots;

class WorldClient : public WorldClientRoles, public WorldClientPlayback, public WorldClientMapLooks
{
public:
    static constexpr int32_t kMaxTicksPerStep = 100;
    static constexpr int32_t kBaseReserveTicks = 5;
    static constexpr int32_t kTickLogInterval = 6000;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kCheckpointCountdownSeconds = 5.0f;
    static constexpr const char* kDiagnosticsFolder = "Diagnostics";
    static constexpr const char* kClientWorldName = "Client";
    // The effects advance by one 10 ms tick of the client world.
    static constexpr float kEffectStepSeconds = 0.01f;

    // What the last Update's steps did, for the game object's update history.
    struct StepFigures
    {
        int32_t ticksRun = 0;
        int32_t ticksBehind = 0;
        uint32_t longestTickMilliseconds = 0;
    };

    // latency is the client's simulated network delay ("Debug-ClientLatency"); localServer is the
    // host this program runs for the client's matches, if any, which the client's teardown ends too.
    // Both must outlive the client. A client with presentation shows its matches: it makes its main
    // view, which also keeps the render clocks its world's units are drawn by.
    explicit WorldClient(DebugLatency& latency, WorldServer* localServer = nullptr, bool hasPresentation = false);
    virtual ~WorldClient();
    WorldClient(const WorldClient&) = delete;
    WorldClient& operator=(const WorldClient&) = delete;

    // Starts a match of the parameters' kind; asserts when already set up.
    void Setup(const WorldClientSetupParams& params);
    // Once per frame with the number of 10 ms steps due.
    void Update(int32_t stepCount);
    // Online: the ticks the host completed and the reserve allow, run at once.
    void RunDueTicks();
    // How many ticks a step runs: 0 with none behind, 1 while within the reserve of
    // jitterMilliseconds / 10 + 5 ticks, else the ticks past the reserve plus one, at most 100.
    static int32_t CalculateTicksToExecute(int32_t ticksBehind, int32_t jitterMilliseconds);
    // One tick of the client world; the milliseconds it took.
    uint32_t RunTick(bool withEffects);
    // The host's batch: every command after the last complete tick is queued, and the last
    // complete tick becomes nextTick. A batch whose ticks go down or pass nextTick is dropped whole.
    void ReceiveCommands(int32_t nextTick, QueuedCommands& commands);
    void StartGame();
    // Once per match.
    void LeaveGame();
    // While the game has started, before the post-game, with the loading done or not needed.
    bool IsPlaying() const;
    // Every render-data stage at once, where no loading screen shows them.
    void LoadRenderData();
    // One render-data stage (0 to 2) and, for stage 1, its sub-step (0 to 5).
    void LoadRenderDataStage(int32_t stage, int32_t subStep);
    void SetGameRewardInfo(const Qor::GameRewardInfo& info);
    // The secret of the seat the host gave, kept with the setup, which is the state a rejoin
    // starts from.
    void SetSeatSecret(int64_t secret) { setupParams.seatSecret = secret; }
    // Whether a world set-up packet of the host may start a loading now; logged when not.
    bool CanStartLoadingFromHost(const char* packetName) const;

    // Presentation the game object hands to the client it shows and takes back (null) when it
    // shows another; none by default. A client with presentation has its own main view, which a
    // view handed over stands in for and which null gives back.
    void SetMainView(WorldClientMainView* view);
    void SetHud(WorldClientHud* newHud);
    // The front end updated every step, not owned; null takes it back. A second one while one is
    // held is reported ("*lhs == NULL").
    void SetFrontEnd(WorldClientFrontEnd* newFrontEnd);
    WorldClientFrontEnd* GetFrontEnd() const { return frontEnd; }
    // Null until the HUD exists.
    WorldClientHud* GetHud() const { return hud; }
    void SetHeroPreferences(HeroPreferences* preferences) { heroPreferences = preferences; }
    // Null without the game object's.
    HeroPreferences* GetHeroPreferences() const { return heroPreferences; }
    // The game object's; reset at every teardown. Not owned.
    void SetInputFeedbackSystem(InputFeedbackSystem* system) { inputFeedbackSystem = system; }
    // Null without one (a client of no game object).
    InputFeedbackSystem* GetInputFeedbackSystem() const { return inputFeedbackSystem; }
    // The user's ignore list, which received chat is checked against; none by default.
    void SetIgnoreList(IgnoreList* list) { ignoreList = list; }
    // The user's list of ignored accounts, or null before the game gives one.
    IgnoreList* GetIgnoreList() const { return ignoreList; }
    // The active hero's combat-log recorder, attached to the world's combat log for each match and
    // detached and cleared at its teardown; none by default. Set while no match is set up.
    void SetCombatLogRecorder(DebugActiveHeroCombatLog* recorder);
    // The chat of the client shown: the match chat the world's lines reach, and the listener of the
    // world's combat log while a match is set up (attached at once when one is). Null for none.
    void SetChat(WorldClientMatchChat* chat, WorldCombatLogListener* combatLogListener);
    // The terrain-overlay debug texture, made when the client is asked for it.
    void CreateTerrainOverlayTexture();

    // The client's own state, which the program and a test client watch.
    virtual bool IsSetup() const { return isSetup; }
    virtual const WorldClientSetupParams& GetSetupParams() const;
    // Ends the match; context says why, for the log. Nothing when not set up.
    virtual void Teardown(const char* context);
    // A packet received from the host: its own reaction runs on the client (ReceiveOnClient, which
    // drops a kind only clients send). A packet that does not fit the client's state is logged and
    // dropped: the host is a peer.
    virtual void HandlePacket(Packet& packet);
    // Whether this client raises game signals (its setup's ShouldSendGameSignals).
    bool ShouldSendGameSignals() const override { return setupParams.ShouldSendGameSignals; }
    // The HUD's, while the client has one.
    WorldClientGameEventLog* GetGameEventLog() override;
    WorldClientLoading& GetLoading() override { return loading; }
    // The client's world; null until the first setup.
    World* GetWorld() override { return world.get(); }
    WorldClientActivePlayer& GetActivePlayer() override { return activePlayer; }
    WorldClientAlerts& GetAlerts() override { return alerts; }
    WorldClientMapLooks& GetMapLooks() override { return *this; }
    // The client's one hook for a unit leaving the world: its alerts and its floating texts go, it
    // is deselected and leaves the control groups and the potentially visible units, and
    // UnitRemoved is raised.
    void OnUnitReleased(Entity& unit) override;
    void OnUnitCreated(Entity& unit) override;
    // The dead unit leaves the control groups.
    void OnUnitDied(Entity& unit) override;
    void OnGameOver() override;
    // The fog-of-war overlay the client owns.
    DetectOverlay& GetDetectOverlay() override { return detectOverlay; }
    bool IsGameStarted() const override { return isGameStarted; }
    int64_t GetGameId() const override { return GetSetupParams().GameId; }
    // After the game has been left, until the teardown.
    virtual bool IsInPostGame() const { return isInPostGame; }
    // The terrain's lighting; null while the client's terrain has none (its light is not attached to
    // a light library).
    WorldClientTerrainLight* GetTerrainLight() override { return isTerrainLightAttached ? &terrainLight : nullptr; }
    // The light of the client world's map, which the package load opens and the frame sends to the
    // shaders.
    TerrainLight& GetMapLight() { return terrainLight; }
    // The sky of the client world's map, read with the package.
    TerrainSky& GetTerrainSky() { return terrainSky; }
    // The water look of the client world's map, read with the package.
    TerrainWater& GetTerrainWater() { return terrainWater; }
    const TerrainWater& GetTerrainWater() const { return terrainWater; }
    // The static decals of the client world's map; made with the world, whose surfaces they lie on.
    TerrainDecals* GetTerrainDecals() const { return terrainDecals.get(); }
    // The props of the client world's map, read with the package.
    virtual TerrainProps& GetTerrainProps() { return terrainProps; }
    // The 2 x 2 quarters of the renderer's patches that the decals and props are filed into; made
    // with the world.
    TerrainSubPatches* GetTerrainSubPatches() const { return terrainSubPatches.get(); }
    // The five ground materials of the client world's map.
    virtual TerrainMaterials& GetTerrainMaterials() { return terrainMaterials; }
    // The renderer of the client world's ground; null in a process that does not draw.
    virtual TerrainRenderer* GetTerrainRenderer() const { return terrainRenderer; }
    // The HUD's chat, or the line log while none is set.
    WorldClientMatchChat& GetMatchChat() override { return matchChat != nullptr ? *matchChat : lineLog; }
    void PlayUnitDialog(Entity& unit, UnitDialogType type) override;
    void PlaySound2d(const SoundId& sound) override;
    // The key frames' point effects, ground sounds, footsteps and voice lines.
    IUnitAnimationKeyframePlayer* GetUnitAnimationKeyframePlayer() override { return &unitKeyframePlayer; }
    void ValidateChecksum(const WorldChecksum& serverChecksum) override;
    // Through the ping limiter.
    bool TryUsePing() override { return GetPingLimiter().TryUsePing(); }
    void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) override;
    virtual WorldClientPingLimiter& GetPingLimiter() { return pingLimiter; }
    // Nothing without an input feedback system.
    void ShowInputFeedback(InputFeedbackId id) override;
    // Told through the input feedback system.
    void ShowUseAbilityFeedback(const UseAbilityQuery& query) override;
    // A command of the local player: to the host online, to the next tick offline.
    virtual void SendCommand(Command& command);
    // The lobby takes the recorded seats, state None.
    void TakePlaybackLobby(const PlayerSlots& seats) override;
    // RunTick, which every tick goes through.
    void AdvanceTick(bool withPresentation) override { RunTick(withPresentation); }
    // The debug single-step mode is never on: its two debug inputs are inert.
    bool IsInSingleStepMode() const override { return false; }
    int32_t TakeAllowedSingleSteps() override { return 0; }
    // ReloadFromSnapshot.
    bool LoadPlaybackSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick) override;
    bool ShouldSaveRecordPlaybackSnapshots() const override { return false; }
    // The fog of war worked out afresh and the visible units built again.
    void OnPlaybackFogOfWarToggled() override;
    WorldRecordPlaybacker& GetRecordPlaybacker() override { return recordPlaybacker; }

    // The map's looks: the client's terrain libraries, read with the package and preloaded with
    // the world's data, and the debug overlay, which follows the map.
    void LoadMapLooks(const WorldPackage& package, const Size& tileCounts) override;
    void PreLoadMapLooks(int32_t step) override;

    // The HUD chat's send: Sent when the text went to the host, else why not. An empty text is not
    // sent, nor any text of a client whose chat is constrained once its allowance is spent (each
    // attempt spends one, never below 0), nor a message to all players while cross-team chat is off.
    WorldClientChatSendResult SendChat(SendChatDestination destination, const char* text);
    // The host's relay of a player's chat: shown in the match chat when the user's rules let it
    // through, else dropped (logged where the user would wonder why).
    void ReceiveChat(int64_t senderAccountId, SendChatDestination destination, const char* text);
    int32_t GetAllowedChatCount() const { return allowedChatCount; }

    // Replaces the world's state with the playback snapshot of tick, the active player unset around
    // the load. False when the snapshot could not be read.
    bool ReloadFromSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick);

    // The world view's cursor action, the client's for its whole life.
    CursorAction& GetCursorAction() { return *cursorAction; }
    WorldClientSelection& GetSelection() { return *selection; }
    WorldClientControlGroups& GetControlGroups() { return *controlGroups; }
    WorldClientItemHints& GetItemHints() { return *itemHints; }
    WorldClientGamePerformance& GetGamePerformance() { return *gamePerformance; }
    WorldClientRichPresence& GetRichPresence() { return *richPresence; }
    WorldClientVoiceChat& GetVoiceChat() { return *voiceChat; }
    WorldClientLobby& GetLobby() { return lobby; }
    PotentiallyVisibleUnits& GetPotentiallyVisibleUnits() { return potentiallyVisibleUnits; }
    const PotentiallyVisibleUnits& GetPotentiallyVisibleUnits() const { return potentiallyVisibleUnits; }
    WorldClientPause& GetPause() { return pause; }
    WorldClientNetwork& GetNetwork() { return network; }
    EventCapture& GetEventCapture() { return eventCapture; }
    QueuedCommands& GetQueuedCommands() { return queuedCommands; }
    WorldClientMainView* GetMainView() const { return mainView; }
    // The main view a client with presentation made; null otherwise.
    MainView* GetPresentedMainView() const { return presentedMainView.get(); }
    // The ground markers of a client with presentation; null otherwise.
    virtual UserInterfaceBillboards* GetUserInterfaceBillboards() const { return userInterfaceBillboards.get(); }
    // The same as the orders reach it.
    UserInterfaceOrderBillboards* GetOrderBillboards() const override;
    // The floating texts of the presented main view as units reach them; null without one.
    WorldClientFloatingText* GetFloatingText() const override;
    // The game's settings.
    const FloatingTextDisplaySettings* GetFloatingTextDisplaySettings() const override;
    // The effects of the match view; null while not set up and in a process without an effect
    // registry (whose effects could name no definition).
    EffectSystem* GetEffectSystem() const override { return effectSystem.get(); }
    // Among the potentially visible units.
    bool IsUnitShown(const Entity& unit) const override;
    Entity* GetSelectedUnit() const override;
    // The world effects of the client's world, made with its first set-up when the client shows
    // its matches; null before and without presentation.
    virtual WorldEffects* GetWorldEffects() const { return worldEffects.get(); }
    TerrainOverlayTexture* GetTerrainOverlayTexture() const { return terrainOverlayTexture.get(); }
    int32_t GetLastCompleteTick() const { return lastCompleteTick; }
    void SetLastCompleteTick(int32_t tick) { lastCompleteTick = tick; }
    bool HasLoadedRenderData() const { return hasLoadedRenderData; }
    bool HasSavedChecksumMismatch() const { return hasSavedChecksumMismatch; }
    const Qor::GameRewardInfo& GetGameRewardInfo() const { return gameRewardInfo; }
    const StepFigures& GetStepFigures() const { return stepFigures; }
    // At the program's end: its view's, its billboards' and its cursor action's slots leave the game slots.
    void StopWatchingSignals();
    // The host connection's round trip as the network thread last saw it; 0 without one.
    virtual uint32_t RoundTripMilliseconds() const { return network.GetThread().GetRoundTripTime(); }
    // The round-trip variance of the host's connection plus the simulated latency's spread.
    int32_t JitterMilliseconds() const;

private:
    World& EnsureWorld();
    // Once, where a terrain system exists: the renderer of the world's ground.
    void CreateTerrainRenderer();
    // The terrain's render data of a match: the sub-patches laid out over the renderer's patches,
    // its light and sky bound to their libraries, its props bound with their meshes made, its
    // materials bound and their textures taken.
    void AttachTerrain();
    // The same given back in the same order, and the renderer emptied.
    void DetachTerrain();
    bool SetupOffline();
    bool SetupTryHero();
    bool SetupTutorial();
    bool SetupLastHitChallenge();
    bool SetupLastHitChallengeCheckpoint();
    bool SetupWatchRecordedGame();
    void PrepareOfflineLobby(const char* gameModeId, const PlayerSlots& seats);
    void ExecuteQueuedCommands();
    void RunStep();
    // A tick of a step, counted in the step's figures.
    void RunCountedTick();
    void SuggestPartyMembers() const;
    void SendSignal(GameSignalType type) const;
    // Whether team chat from the account passes while team chat is off: the local account, a Steam
    // friend or a party member, in that order.
    bool IsTrustedChatSender(int64_t accountId) const;

    DebugLatency& latency;
    WorldServer* localServer;
    WorldClientMainView* mainView = nullptr;
    WorldClientHud* hud = nullptr;
    WorldClientFrontEnd* frontEnd = nullptr;
    HeroPreferences* heroPreferences = nullptr;
    InputFeedbackSystem* inputFeedbackSystem = nullptr;
    IgnoreList* ignoreList = nullptr;
    DebugActiveHeroCombatLog* combatLogRecorder = nullptr;
    bool isSetup = false;
    bool hasLoadedRenderData = false;
    int64_t setupTime = 0;
    WorldClientSetupParams setupParams;
    // What GetSetupParams answers while not set up.
    WorldClientSetupParams defaultSetupParams;
    bool isGameStarted = false;
    bool isInPostGame = false;
    int32_t lastCompleteTick = -1;
    bool hasSavedChecksumMismatch = false;
    // A constrained client sends chat only while it has an allowance, which nothing raises.
    bool isChatConstrained = false;
    int32_t allowedChatCount = 0;
    Qor::GameRewardInfo gameRewardInfo;
    StepFigures stepFigures;
    uint32_t lastTickMilliseconds = 0;
    EventCapture eventCapture;
    WorldClientLineLog lineLog;
    WorldClientMatchChat* matchChat = nullptr;
    WorldCombatLogListener* chatCombatLogListener = nullptr;
    // Before the world, which keeps drawing its units by the view's clocks until it goes.
    std::unique_ptr<MainView> presentedMainView;
    // What the commands and the damage show through while this client's view is the program's.
    std::unique_ptr<GameViewCommandClickFeedback> clickFeedback;
    std::unique_ptr<GameViewDamagePresentation> damagePresentation;
    std::unique_ptr<UserInterfaceBillboards> userInterfaceBillboards;
    std::unique_ptr<World> world;
    QueuedCommands queuedCommands;
    WorldClientNetwork network;
    WorldClientActivePlayer activePlayer;
    WorldClientLoading loading;
    WorldClientLobby lobby;
    WorldClientPause pause;
    WorldClientPingLimiter pingLimiter;
    WorldClientUnitKeyframePlayer unitKeyframePlayer;
    WorldClientAlerts alerts;
    PotentiallyVisibleUnits potentiallyVisibleUnits;
    std::unique_ptr<WorldClientSelection> selection;
    std::unique_ptr<CursorAction> cursorAction;
    std::unique_ptr<WorldClientControlGroups> controlGroups;
    std::unique_ptr<WorldClientItemHints> itemHints;
    std::unique_ptr<WorldClientGamePerformance> gamePerformance;
    std::unique_ptr<WorldClientRichPresence> richPresence;
    std::unique_ptr<WorldClientVoiceChat> voiceChat;
    DetectOverlay detectOverlay;
    TerrainLight terrainLight;
    bool isTerrainLightAttached = false;
    TerrainSky terrainSky;
    TerrainWater terrainWater;
    TerrainMaterials terrainMaterials;
    // Before the sub-patches, whose prop lists take their nodes from the props' node factory.
    TerrainProps terrainProps;
    // Made at the first set-up where the render layer has a terrain system; lives as long as the client.
    TerrainRenderer* terrainRenderer = nullptr;
    WorldRecordPlaybacker recordPlaybacker;
    std::unique_ptr<TerrainOverlayTexture> terrainOverlayTexture;
    std::unique_ptr<TerrainDecals> terrainDecals;
    // Made with the world, whose surface they split; after the decals and props, whose node factories
    // their lists take their nodes from.
    std::unique_ptr<TerrainSubPatches> terrainSubPatches;
    // The two outside interfaces the effect system draws its mesh and decal particles with.
    MainViewParticleMeshRenderer particleMeshRenderer;
    MainViewDecalMeshBuilder decalMeshBuilder{*this};
    std::unique_ptr<EffectSystem> effectSystem;
    // Its effects run on the effect system of each match.
    std::unique_ptr<WorldEffects> worldEffects;
};
