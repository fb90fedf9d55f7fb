// The HUD's log of recent kills and captures as the death processing of a client world feeds it:
// whether a death is shown, then its entry, the killer's side of it and the assisting players', in
// that order. The world holds none; its client answers one while it has a HUD. Presentation only.
#pragma once

#include "Game/Window/Hud/HudEnums.h"

class Entity;
class EntityList;
class GameEventLogEvent;

class WorldClientGameEventLog
{
public:
    // By the victim's death definition's visibility behaviour.
    virtual bool ShouldShowEvent(const Entity& victim, const Entity* killerUnit) = 0;
    // A new entry for the victim, the oldest making room when the log is full.
    virtual GameEventLogEvent& AddEvent(GameEventLogEventType type, const Entity& victim) = 0;
    // The killing player, else the killing unit, takes the entry's killer side.
    virtual void SetSecondary(const Entity* killerPlayer, GameEventLogEvent& entry, const Entity* killerUnit) = 0;
    // The players in their order, each with its hero's icon.
    virtual void AddAssisters(GameEventLogEvent& entry, const EntityList& players) = 0;

protected:
    ~WorldClientGameEventLog() = default;
};
