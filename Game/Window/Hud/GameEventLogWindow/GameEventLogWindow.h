// The game event log at the top right of the match screen ("GameEventLogWindow"): at most six
// entries of recent kills and captures, the oldest on top, each gone the world constants'
// "gameEventDisplayDuration" of world time after it happened. The death processing of its client's
// world feeds it through the client; the HUD expires its entries every update and clears them when
// the client tears down. It holds its entries' windows itself, so an event allocates nothing. The
// log draws nothing of its own. Main thread only.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogEvent.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindowDef.h"
#include "Game/WorldClient/WorldClientGameEventLog.h"

#include <cstdint>

class WorldClientActivePlayerView;
class WorldClientRoles;

class GameEventLogWindow : public Window, public WorldClientGameEventLog
{
public:
    static constexpr const char* kWindowName = "GameEventLogWindow";
    static constexpr int32_t kMaxEventCount = 6;

    // owner: copied into every entry.
    explicit GameEventLogWindow(int32_t owner = 0);
    // Empty by now.
    ~GameEventLogWindow() override;
    GameEventLogWindow(const GameEventLogWindow&) = delete;
    GameEventLogWindow& operator=(const GameEventLogWindow&) = delete;

    // The client whose world's time and active player the entries read; null shows everything as a
    // spectator sees it at time 0.
    void SetClient(WorldClientRoles* newClient) { client = newClient; }

    bool ShouldShowEvent(const Entity& victim, const Entity* killerUnit) override;
    GameEventLogEvent& AddEvent(GameEventLogEventType type, const Entity& victim) override;
    void SetSecondary(const Entity* killerPlayer, GameEventLogEvent& entry, const Entity* killerUnit) override;
    void AddAssisters(GameEventLogEvent& entry, const EntityList& players) override;

    void ExpireEvents();
    void ClearEvents();
    void LoadBrushTextures();

    int32_t EventCount() const { return gameEvents.Count(); }
    // Oldest first.
    const GameEventLogEvent& GetEvent(int32_t index) const { return *gameEvents[index]; }
    GameEventLogEvent& GetEvent(int32_t index) { return *gameEvents[index]; }
    GameEventLogWindowDef& GetDef() { return def; }
    const GameEventLogEventSharedDef& SharedDef() const { return def.sharedDef; }

    // What the entries read: the client's world time in seconds (0 without one) and its active
    // player (null without a client).
    float Now() const;
    const WorldClientActivePlayerView* ActivePlayer() const;

    void OnParentAreaChanged() override;

private:
    void RemoveEventAt(int32_t index);
    void PlaceEvents();

    int32_t owner;
    WorldClientRoles* client = nullptr;
    GameEventLogWindowDef def;
    FixedArray<GameEventLogEvent, kMaxEventCount> storage;
    FixedVector<GameEventLogEvent*, kMaxEventCount> gameEvents;
};
