// The panels of the hero status window draw the active player's hero of the client their HUD
// shows; this finds it, null without a HUD, a client, an active player or a hero.
#pragma once

#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"

inline Entity* HeroStatusActiveHero(const Hud* hud)
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetActivePlayer().HeroUnit() : nullptr;
}
