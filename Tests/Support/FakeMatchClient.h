// A program's world client for the tests of the client's own parts (its lobby, network, pause,
// voice chat, selection, the inputs and views made on a client), which need the client itself; a
// test of the simulation takes FakeWorldClient, which plays the client's roles alone. This one
// records the loading progress its world reports, keeps a real fog-of-war
// overlay, and counts its game-over handling; its post-game and round trip are a test's; its game signals are on unless
// a test turns them off. It has no active player unless a test seats one, and keeps its unit alerts. It records the
// terrain lights it is given (its light library holds the names a test lists), the surrender
// announcements and other lines of its match chat, the voice lines it is asked to play, the
// host checksums it is asked to validate, the pings its ping manager receives (handed on to its HUD's,
// when it has one) and the input
// feedbacks it shows. It drives its world as the program's client does, which plays recordings
// back through its playbacker; it keeps the seats of a playback's lobby, the snapshots it loaded
// and how its ticks ran. It records the commands it is asked to send, each as its kind and the
// fields of its body (vectors too). It is set up only when a test says so, answers the setup a test
// fills in, records each teardown's context (tearing down the network a test gives it, as the
// program's client does) and records the packets it is handed, each as its kind and its fields.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Sound/SoundId.h"
#include "Game/Command/Command.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/Terrain/WorldClientTerrainLight.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientAlerts.h"
#include "Game/WorldClient/WorldClientLoading.h"
#include "Game/WorldClient/WorldClientMatchChat.h"
#include "Game/WorldClient/WorldClientNetwork.h"
#include "Game/WorldClient/WorldClientPingLimiter.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"
#include "Support/FakeMatchChat.h"
#include "Support/FakePlaybackClient.h"
#include "Support/FakeTerrainLight.h"
#include "Support/FakeWorldClient.h"
#include "Support/VectorRecordingArchive.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class World;

// Constructed before the client it is given to.
struct FakeMatchClientLatency
{
    DebugLatency fakeLatency{"Debug-ClientLatency"};
};

class FakeMatchClient : private FakeMatchClientLatency,
                        public FakePlaybackClient<WorldClient>,
                        public WorldClientLoading,
                        public WorldClientActivePlayer,
                        public WorldClientAlerts,
                        public FakeTerrainLight,
                        public FakeMatchChat
{
public:
    using UnitAlert = FakeWorldClient::UnitAlert;
    using Dialog = FakeWorldClient::Dialog;
    struct SentCommand
    {
        CommandId id;
        // The body as the command writes it.
        std::vector<RecordingArchive::Entry> fields;

        // The value of the body's field of the label; "<none>" without one.
        std::string Field(const char* label) const
        {
            for (const RecordingArchive::Entry& field : fields)
            {
                if (field.label == label)
                    return field.value;
            }
            return "<none>";
        }
    };
    struct HandledPacket
    {
        WorldPacketId id;
        // The fields as the packet writes them.
        std::vector<RecordingArchive::Entry> fields;
    };
    using Ping = FakeWorldClient::Ping;

    FakeMatchClient()
        : FakePlaybackClient<WorldClient>(fakeLatency)
        , WorldClientLoading(static_cast<WorldClient&>(*this))
        , WorldClientActivePlayer(static_cast<WorldClient&>(*this))
        , WorldClientAlerts(static_cast<WorldClient&>(*this))
    {
    }
    ~FakeMatchClient()
    {
        detectOverlay.Teardown();
        // The voice members a test's lobby brought go as a torn-down client's do.
        GetVoiceChat().Reset();
    }
    FakeMatchClient(const FakeMatchClient&) = delete;
    FakeMatchClient& operator=(const FakeMatchClient&) = delete;

    bool IsSetup() const override { return isSetup; }
    const WorldClientSetupParams& GetSetupParams() const override { return setupParams; }
    void Teardown(const char* context) override
    {
        if (!isSetup)
            return;
        teardownContexts.push_back(context);
        GetVoiceChat().Reset();
        isSetup = false;
        if (network != nullptr)
            network->Disconnect();
    }
    void HandlePacket(Packet& packet) override
    {
        VectorRecordingArchive body;
        // A received batch of commands is read only; it writes from a range the host holds.
        if (packet.id != WorldPacketId::AddCommands)
            packet.Write(body);
        handledPackets.push_back({packet.id, body.Entries()});
        if (onPacketHandled)
            onPacketHandled(packet);
    }
    bool ShouldSendGameSignals() const override { return shouldSendGameSignals; }
    WorldClientLoading& GetLoading() override { return *this; }
    World* GetWorld() override { return world; }
    WorldClientActivePlayer& GetActivePlayer() override { return *this; }
    WorldClientAlerts& GetAlerts() override { return *this; }
    void OnGameOver() override { ++gameOverCount; }
    DetectOverlay& GetDetectOverlay() override { return detectOverlay; }
    bool IsGameStarted() const override { return isGameStarted; }
    bool IsInPostGame() const override { return isInPostGame; }
    uint32_t RoundTripMilliseconds() const override { return roundTripMilliseconds; }

    WorldClientTerrainLight* GetTerrainLight() override { return hasTerrainLight ? this : nullptr; }
    WorldClientMatchChat& GetMatchChat() override { return *this; }
    void PlayUnitDialog(Entity& unit, UnitDialogType type) override { dialogs.push_back({&unit, type}); }
    void PlaySound2d(const SoundId& sound) override { sounds2d.push_back(sound.GetName()); }
    void ValidateChecksum(const WorldChecksum& checksum) override { validatedChecksums.push_back(checksum); }
    void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) override
    {
        pings.push_back({&player, type, unit, point});
        // With a HUD the ping goes on to its ping manager, as on the program's client.
        if (GetHud() != nullptr)
            WorldClient::ReceivePing(player, type, unit, point);
    }
    WorldClientPingLimiter& GetPingLimiter() override { return pingLimiter; }
    EffectSystem* GetEffectSystem() const override
    {
        return viewEffects != nullptr ? viewEffects : WorldClient::GetEffectSystem();
    }
    WorldEffects* GetWorldEffects() const override { return shownWorldEffects; }
    void ShowInputFeedback(InputFeedbackId id) override { inputFeedbacks.push_back(id); }
    void SendCommand(Command& command) override
    {
        VectorRecordingArchive body;
        command.Write(body);
        sentCommands.push_back({command.GetCommandId(), body.Entries()});
    }

    void SetProgress(int32_t target) override { progress.push_back(target); }

    int32_t PlayerIndex() const override { return activePlayerIndex; }
    int32_t TeamIndex() const override { return activeTeamIndex; }
    int32_t EnemyTeamIndex() const override
    {
        return activePlayerIndex != -1 && (activeTeamIndex == 0 || activeTeamIndex == 1) ? 1 - activeTeamIndex : -1;
    }
    Entity* HeroUnit() const override { return heroUnit; }
    bool IsUnitDetected(const Entity* unit) const override
    {
        return std::find(detectedUnits.begin(), detectedUnits.end(), unit) != detectedUnits.end();
    }

    void AddUnitAlert(Entity* unit, WorldClientAlertType type) override { unitAlerts.push_back({unit, type}); }
    void AddPositionAlert(const Vector3&) override {}
    void RemoveAlertsOfUnit(const Entity*) override {}

    bool isSetup = false;
    WorldClientSetupParams setupParams;
    // The contexts of the teardowns, in order.
    std::vector<std::string> teardownContexts;
    // Disconnected at teardown; none unless a test gives one.
    WorldClientNetwork* network = nullptr;
    std::vector<HandledPacket> handledPackets;
    // Runs after each packet is recorded, as a packet's handler may act on the client.
    std::function<void(Packet&)> onPacketHandled;
    bool shouldSendGameSignals = true;
    // The world the client shows; none unless a test gives one.
    World* world = nullptr;
    // The side of the active player; -1 for none.
    int32_t activeTeamIndex = -1;
    // The active player's hero; none unless a test gives one.
    Entity* heroUnit = nullptr;
    // The effects of the view a test gives; the client's own (none before a set-up) otherwise.
    EffectSystem* viewEffects = nullptr;
    // The world effects of the view a test gives; none otherwise.
    WorldEffects* shownWorldEffects = nullptr;
    // The units the active player's side sees.
    std::vector<const Entity*> detectedUnits;
    // Whether the terrain has lighting.
    bool hasTerrainLight = false;
    // The unit alerts in the order they came.
    std::vector<UnitAlert> unitAlerts;
    std::vector<Dialog> dialogs;
    // The names of the 2D sounds asked for, an empty one included.
    std::vector<std::string> sounds2d;
    std::vector<WorldChecksum> validatedChecksums;
    std::vector<Ping> pings;
    WorldClientPingLimiter pingLimiter{*this};
    // The input feedbacks shown to the player, in order.
    std::vector<InputFeedbackId> inputFeedbacks;
    std::vector<SentCommand> sentCommands;
    std::vector<int32_t> progress;
    int32_t gameOverCount = 0;

    bool isGameStarted = false;
    bool isInPostGame = false;
    uint32_t roundTripMilliseconds = 0;
    // Torn down with the client: a test's texture system must outlive it.
    DetectOverlay detectOverlay{*this};
};
