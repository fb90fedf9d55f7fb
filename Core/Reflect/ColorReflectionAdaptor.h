// A colour as a composite value: its hexadecimal AARRGGBB text, shown in its
// own colour, with the four channels as float values that an edit keeps
// within 0 .. 1.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValueChangedCallback.h"

struct Color;

class ColorReflectionAdaptor : public ReflectionAdaptor, public ReflectionValueChangedCallback
{
public:
    explicit ColorReflectionAdaptor(Color* color);

    // "R", "G", "B", "A" in the group "Color", attribute ColorComponent.
    void AddValues(ReflectionValueList& list) override;
    const char* ToString(char* out) override;
    void GetDisplayColor(Color& out) override;
    // A text without a hexadecimal number leaves the colour as it was.
    void FromString(const char* text) override;
    // Clamps the edited channel to 0 .. 1.
    void OnValueChanged(ReflectionValue& value) override;

private:
    Color* color;
};
