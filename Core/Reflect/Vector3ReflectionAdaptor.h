// A 3D vector as a composite value: its text "x, y, z", with "X", "Y" and "Z" as float values.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

struct Vector3;

class Vector3ReflectionAdaptor : public ReflectionAdaptor
{
public:
    explicit Vector3ReflectionAdaptor(Vector3* value);

    // "X", "Y" and "Z" in the group "Vector3".
    void AddValues(ReflectionValueList& list) override;
    const char* ToString(char* out) override;
    void FromString(const char* text) override;

private:
    Vector3* value;
};
