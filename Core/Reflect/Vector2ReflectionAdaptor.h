// A 2D vector as a composite value: "x, y" in the decimal float text, with "X" and "Y" as float values.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

struct Vector2;

class Vector2ReflectionAdaptor : public ReflectionAdaptor
{
public:
    explicit Vector2ReflectionAdaptor(Vector2* value);

    // "X" and "Y" in the group "Vector2".
    void AddValues(ReflectionValueList& list) override;
    const char* ToString(char* out) override;
    void FromString(const char* text) override;

private:
    Vector2* value;
};
