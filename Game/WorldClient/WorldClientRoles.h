// A client world's owner as the world, its entities, commands and effects see it. The world holds
// one and asks it only through the narrow interfaces of its roles: the active player, the alerts,
// the loading, the match chat, the pings, the voice lines and 2D sounds, the unit hooks and the
// map's looks, beside the few answers below. The host's world holds none. Presentation only:
// nothing asked here may feed back into the world's state, which the host computes without it.
#pragma once

#include "Game/WorldClient/WorldClientInputFeedback.h"
#include "Game/WorldClient/WorldClientPings.h"
#include "Game/WorldClient/WorldClientSounds2d.h"
#include "Game/WorldClient/WorldClientUnitHooks.h"
#include "Game/WorldClient/WorldClientVoiceLines.h"

#include <cstdint>

class DetectOverlay;
class EffectSystem;
class Entity;
class FloatingTextDisplaySettings;
class IUnitAnimationKeyframePlayer;
class UserInterfaceOrderBillboards;
class World;
class WorldChecksum;
class WorldClientActivePlayerView;
class WorldClientAlertSink;
class WorldClientFloatingText;
class WorldClientGameEventLog;
class WorldClientLoadingProgress;
class WorldClientMapLooks;
class WorldClientMatchChat;
class WorldClientTerrainLight;
class WorldRecordPlaybacker;

class WorldClientRoles : public WorldClientPings,
                         public WorldClientVoiceLines,
                         public WorldClientSounds2d,
                         public WorldClientUnitHooks,
                         public WorldClientInputFeedback
{
public:
    // The world shown; null until the client's first set-up.
    virtual World* GetWorld() = 0;
    // Whether this client raises game signals.
    virtual bool ShouldSendGameSignals() const = 0;
    virtual bool IsGameStarted() const = 0;
    // The match's id, which names the diagnostics written of it; 0 for a match of no id.
    virtual int64_t GetGameId() const = 0;

    virtual WorldClientLoadingProgress& GetLoading() = 0;
    virtual WorldClientActivePlayerView& GetActivePlayer() = 0;
    virtual WorldClientAlertSink& GetAlerts() = 0;
    virtual WorldClientMatchChat& GetMatchChat() = 0;
    virtual WorldClientMapLooks& GetMapLooks() = 0;
    // The fog-of-war overlay the client draws over the map.
    virtual DetectOverlay& GetDetectOverlay() = 0;
    // The playback of a recording, which plays at its own speed; idle in a live match.
    virtual WorldRecordPlaybacker& GetRecordPlaybacker() = 0;
    // The terrain's lighting; null while the client's terrain has none.
    virtual WorldClientTerrainLight* GetTerrainLight() = 0;
    // The floating texts of the client's view as units reach them; null without a view.
    virtual WorldClientFloatingText* GetFloatingText() const = 0;
    // The user's choices of whose floating texts are shown; null without any (all are shown).
    virtual const FloatingTextDisplaySettings* GetFloatingTextDisplaySettings() const = 0;
    // The ground markers of the orders; null without a view.
    virtual UserInterfaceOrderBillboards* GetOrderBillboards() const = 0;
    // What realises the key frames the units' animations pass; null where nothing plays them.
    virtual IUnitAnimationKeyframePlayer* GetUnitAnimationKeyframePlayer() = 0;
    // The effects of the match view; null without one.
    virtual EffectSystem* GetEffectSystem() const = 0;
    // The HUD's log of kills and captures; null without a HUD.
    virtual WorldClientGameEventLog* GetGameEventLog() { return nullptr; }
    // The unit the player has selected in the view; null for none.
    virtual Entity* GetSelectedUnit() const { return nullptr; }
    // Whether the unit is among those the view draws, once their list is built.
    virtual bool IsUnitShown(const Entity& unit) const = 0;

    // The host's (or the recording's) checksum of the current tick, compared with the world's.
    virtual void ValidateChecksum(const WorldChecksum& serverChecksum) = 0;
    // The client's end-of-match handling, right after the world's game is over.
    virtual void OnGameOver() = 0;

protected:
    ~WorldClientRoles() = default;
};
