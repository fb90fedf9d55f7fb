// One player of a highest-rated game: team, account, and the hero and skin played, held by name
// as definition ids that are resolved only when used.
#pragma once

#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class QorRestJsonObject;

class QorRatedGamePlayerInfo
{
public:
    // A name longer than an id holds gives an id that names no definition.
    void ReadJson(const QorRestJsonObject& json);

    int32_t team = 0;
    int64_t accountId = 0;
    EntityDefId heroName;
    EntityDefId skinName;
};
