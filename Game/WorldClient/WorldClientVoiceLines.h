// The voice lines the world's units speak to a client's player.
#pragma once

#include "Game/Render/Unit/UnitDialogType.h"

class Entity;

class WorldClientVoiceLines
{
public:
    // The unit's line of the type, when it has one and may speak now.
    virtual void PlayUnitDialog(Entity& unit, UnitDialogType type) = 0;

protected:
    ~WorldClientVoiceLines() = default;
};
