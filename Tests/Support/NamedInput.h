// An input of any type with a name of the test's choosing.
#pragma once

#include "Core/Input/Input.h"

class NamedInput : public Input
{
public:
    NamedInput(const char* name, InputType type, InputCallback* callback = nullptr)
        : Input(type, callback)
        , name(name)
    {
    }
    const char* GetName() const override { return name; }

private:
    const char* name;
};
