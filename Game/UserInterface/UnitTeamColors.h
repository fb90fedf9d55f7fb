// One colour per relation of a unit to the local player (UnitTeamType), each under the relation's
// name; opaque white until read.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Unit/UnitEnums.h"

class UnitTeamColors : public EnumIndexedArray<UnitTeamType, Color, kUnitTeamTypeCount>
{
public:
    UnitTeamColors()
    {
        for (int32_t i = 0; i < kUnitTeamTypeCount; ++i)
            (*this)[i] = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
};
