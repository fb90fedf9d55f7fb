// A size as a composite value: "%d, %d", with "Width" and "Height" as int values.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

struct Size;

class SizeReflectionAdaptor : public ReflectionAdaptor
{
public:
    explicit SizeReflectionAdaptor(Size* value);

    // "Width" and "Height" in the group "Size".
    void AddValues(ReflectionValueList& list) override;
    const char* ToString(char* out) override;
    // Two ints split at ","; a missing one is 0.
    void FromString(const char* text) override;

private:
    Size* value;
};
