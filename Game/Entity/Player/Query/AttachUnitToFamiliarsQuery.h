// Whether a player's action may give a unit to a player as a familiar: a familiar by its
// definition, owned by the attaching player, given to a player of the same team that does not
// have it yet.
#pragma once

class Entity;

struct AttachUnitToFamiliarsQuery
{
    bool CanAttach() const;

    Entity* attacherPlayer = nullptr;
    Entity* targetPlayer = nullptr;
    Entity* unit = nullptr;
};
