// How the debug and settings windows show and edit a value of an object type:
// the value lists its editable parts, is told of an edit, and gives a text
// and a colour to show. An adaptor that has nothing better to show gives
// "...".
#pragma once

#include <cstdint>

struct Color;
class ReflectionValueList;

class ReflectionAdaptor
{
public:
    static constexpr int32_t kTextCapacity = 256;

    // Adds the object's editable parts to list; nothing by default.
    virtual void AddValues(ReflectionValueList& list);
    // Told after one of the parts was edited; nothing by default.
    virtual void OnValueChanged();
    // The text shown for the object into buffer (kTextCapacity characters); "..." by default.
    virtual const char* ToString(char* buffer);
    // The colour the text is shown in; white by default.
    virtual void GetDisplayColor(Color& color);
    // Takes the object's value from an edited text; nothing by default.
    virtual void FromString(const char* text);

protected:
    ~ReflectionAdaptor() = default;
};
