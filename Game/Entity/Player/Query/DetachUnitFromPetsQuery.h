// Whether a pet may leave its player. Death and release always detach an attached pet; the
// player's own request needs the pet to be the player's (owned by it, or in its pets) and not a
// pet by its definition, which cannot be sent away.
#pragma once

class Entity;

struct DetachUnitFromPetsQuery
{
    bool CanDetach() const;

    Entity* detacherPlayer = nullptr;
    Entity* petsPlayer = nullptr;
    Entity* unit = nullptr;
    bool isPlayerInitiatedDetach = false;
};
