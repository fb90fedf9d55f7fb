// One bounty offered to the player: its id and the name of its type in the bounty library.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

class QorRestJsonObject;

class QorAvailableBounty
{
public:
    // Both members are optional.
    void ReadJson(const QorRestJsonObject& json);

    int64_t id = 0;
    DynamicString typeName;
};
