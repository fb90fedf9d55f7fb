// The host as a command it receives sees it, before the command is stamped with a tick: the
// host's world and its seats, with whether a client is connected at each.
#pragma once

class PlayerSlots;
class World;

class WorldServerSeatsView
{
public:
    // The host's world; null where there is none.
    virtual World* GetWorld() = 0;
    virtual const PlayerSlots& GetPlayerSlots() const = 0;

protected:
    ~WorldServerSeatsView() = default;
};
