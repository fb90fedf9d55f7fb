// What a unit has gathered of one kind of floating text: whether it is gathering, until when (world
// seconds) values of the kind still add up, and their sum so far.
#pragma once

#include "Core/Utility/Output.h"
#include "Game/Render/MainViewFloatingTextEnums.h"

class UnitFloatingTextEntry
{
public:
    MainViewFloatingTextType Type() const { return _type; }
    void SetType(MainViewFloatingTextType type)
    {
        ASSERT_AS(type != MainViewFloatingTextType::Invalid, "_type != MainViewFloatingTextType::Invalid");
        _type = type;
    }

    // World seconds after which the gathered text is due.
    float throttleEndTime = 0.0f;
    bool isActive = false;
    float value = 0.0f;

private:
    MainViewFloatingTextType _type = MainViewFloatingTextType::Invalid;
};
