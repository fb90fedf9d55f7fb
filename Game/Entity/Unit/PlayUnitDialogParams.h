// A request for a unit to speak: the kind of line, what the line refers to (an attack target; may
// be null), whether the kind's restart time is waived, and whether a front-end proxy may speak.
#pragma once

#include "Game/Render/Unit/UnitDialogType.h"

class Entity;

struct PlayUnitDialogParams
{
    UnitDialogType dialogType = UnitDialogType::Invalid;
    const Entity* other = nullptr;
    bool ignoreRestartTime = false;
    bool allowOnProxy = false;
};
