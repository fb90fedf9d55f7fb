// What the replay controls act on: the playbacker and the world of the client the HUD shows. Each
// answers null without a client (or without a world), so a control without one does nothing.
#pragma once

class Hud;
class World;
class WorldClient;
class WorldRecordPlaybacker;

class PlaybackTarget
{
public:
    static WorldClient* Client(const Hud& hud);
    static WorldRecordPlaybacker* Playbacker(const Hud& hud);
    // The playbacker while it plays a recording back; null otherwise.
    static WorldRecordPlaybacker* PlayingBack(const Hud& hud);
    static World* ClientWorld(const Hud& hud);
};
