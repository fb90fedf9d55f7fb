// A point as a composite value: "%d, %d", with "X" and "Y" as int values.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

struct Point;

class PointReflectionAdaptor : public ReflectionAdaptor
{
public:
    explicit PointReflectionAdaptor(Point* value);

    // "X" and "Y" in the group "Point".
    void AddValues(ReflectionValueList& list) override;
    const char* ToString(char* out) override;
    // Two ints split at ","; a missing one is 0.
    void FromString(const char* text) override;

private:
    Point* value;
};
