// Describes a composite reflection value (a colour, a point, a rotation, a
// setting): its parts as values of their own, its text and its display colour.
#pragma once

struct Color;
class ReflectionValue;
class ReflectionValueList;

class ReflectionAdaptor
{
public:
    static constexpr int kTextCapacity = 256;

    virtual ~ReflectionAdaptor() = default;
    // Adds the composite's parts to list; by default none.
    virtual void AddValues(ReflectionValueList& list);
    // Told the value that ReflectionValueList::AddObject has just made for it.
    virtual void OnAdded(ReflectionValue& value);
    // The composite as text into out (kTextCapacity characters); by default "...".
    virtual const char* ToString(char* out);
    // By default white.
    virtual void GetDisplayColor(Color& out);
    // Sets the composite from text; by default nothing.
    virtual void FromString(const char* text);
};
