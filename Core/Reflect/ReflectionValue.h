// One live variable of the program exposed under a group name and a name, so
// that debug and settings windows can list, show and edit it without knowing
// its owner. A value of a text buffer carries the buffer's capacity, so an
// edit is cut to fit (and reported) instead of running past the buffer.
#pragma once

#include "Core/Reflect/ReflectionValueAttribute.h"
#include "Core/Reflect/ReflectionValueType.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class ReflectionAdaptor;
class ReflectionValueChangedCallback;

class ReflectionValue
{
public:
    static constexpr int kNameCapacity = 256;
    static constexpr int kTextCapacity = 256;
    using Name = FixedString<kNameCapacity>;

    // One choice of a value shown by names.
    struct NamedValue
    {
        int32_t value;
        Name name;
    };

    // valuePointer: the variable of the type (the adaptor for Object); capacity: bytes of a String
    // value's buffer, ignored for the other types.
    ReflectionValue(void* owner, const char* _name, const char* _groupName, ReflectionValueType type,
                    void* valuePointer, int32_t capacity);
    ReflectionValue(const ReflectionValue&) = delete;
    ReflectionValue& operator=(const ReflectionValue&) = delete;

    void* Owner() const { return owner; }
    const char* GetName() const { return name; }
    const char* GetGroupName() const { return groupName; }
    ReflectionValueType Type() const { return valueType; }
    ReflectionValueAttribute Attribute() const { return attribute; }
    // The choices of a NamedValues (Enum) value, in the order given; empty otherwise.
    const DynamicVector<NamedValue>& NamedValues() const { return namedValues; }
    ReflectionValueChangedCallback* ValueChangedCallback() const { return valueChangedCallback; }

    // The variable when the value is of that type, else null.
    bool* BoolPtr() const;
    int32_t* IntPtr() const;
    float* FloatPtr() const;
    char* StringPtr() const;
    // Bytes of a String value's buffer including the terminator; 0 for the other types.
    int32_t StringCapacity() const { return valueType == ReflectionValueType::String ? capacity : 0; }
    ReflectionAdaptor* Adaptor() const;

    // Asserts "attribute == ReflectionValueAttribute::Invalid" (an attribute is set once).
    void SetAttribute(ReflectionValueAttribute newAttribute);
    // An int shown by names: asserts "valueType == ReflectionValueType::Int" and
    // "attribute == ReflectionValueAttribute::Invalid", then sets NamedValues and copies the names,
    // name i naming the value i.
    void SetValueNames(const char* const* names, int32_t count);
    // The same for an int chosen among (value, name) pairs, which are copied in their order.
    void SetNamedValues(const DynamicVector<NamedValue>& pairs);
    // Set at most once (asserts "valueChangedCallback == NULL").
    void SetValueChangedCallback(ReflectionValueChangedCallback* callback);

    // The value as text into out (kTextCapacity characters): "true"/"false", "%d", the decimal float
    // text, the string, or the adaptor's text.
    const char* ToString(char* out) const;
    // An edit from text: writes the variable (a string cut to the buffer's capacity, reported), or
    // hands the text to the adaptor, then notifies. False, with nothing changed, for a text that is
    // not a value of the type.
    bool SetFromString(const char* text);
    // Tells the value-changed callback, if any.
    void NotifyChanged();

private:
    // The checks and the attribute shared by the two ways of naming an int's values.
    void BeginNamedValues();

    void* owner;
    ReflectionValueChangedCallback* valueChangedCallback = nullptr;
    Name groupName;
    Name name;
    ReflectionValueType valueType;
    ReflectionValueAttribute attribute = ReflectionValueAttribute::Invalid;
    DynamicVector<NamedValue> namedValues;
    void* valuePointer;
    int32_t capacity;
};
