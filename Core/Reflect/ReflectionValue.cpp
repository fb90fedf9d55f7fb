#include "Core/Reflect/ReflectionValue.h"

#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValueChangedCallback.h"
#include "Core/String/StringLib.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

ReflectionValue::ReflectionValue(void* owner, const char* _name, const char* _groupName, ReflectionValueType type,
                                 void* valuePointer, int32_t capacity)
    : owner(owner)
    , valueType(type)
    , valuePointer(valuePointer)
    , capacity(capacity)
{
    if (ASSERT(_groupName != NULL))
        groupName = _groupName;
    if (ASSERT(_name != NULL))
        name = _name;
    if (type == ReflectionValueType::String && !ASSERT(capacity > 0))
        this->capacity = 0;
}

bool* ReflectionValue::BoolPtr() const
{
    return valueType == ReflectionValueType::Bool ? static_cast<bool*>(valuePointer) : nullptr;
}

int32_t* ReflectionValue::IntPtr() const
{
    return valueType == ReflectionValueType::Int ? static_cast<int32_t*>(valuePointer) : nullptr;
}

float* ReflectionValue::FloatPtr() const
{
    return valueType == ReflectionValueType::Float ? static_cast<float*>(valuePointer) : nullptr;
}

char* ReflectionValue::StringPtr() const
{
    return valueType == ReflectionValueType::String ? static_cast<char*>(valuePointer) : nullptr;
}

ReflectionAdaptor* ReflectionValue::Adaptor() const
{
    return valueType == ReflectionValueType::Object ? static_cast<ReflectionAdaptor*>(valuePointer) : nullptr;
}

void ReflectionValue::SetAttribute(ReflectionValueAttribute newAttribute)
{
    ASSERT(attribute == ReflectionValueAttribute::Invalid);
    attribute = newAttribute;
}

void ReflectionValue::BeginNamedValues()
{
    ASSERT(valueType == ReflectionValueType::Int);
    ASSERT(attribute == ReflectionValueAttribute::Invalid);
    attribute = ReflectionValueAttribute::NamedValues;
}

void ReflectionValue::SetValueNames(const char* const* names, int32_t count)
{
    BeginNamedValues();
    namedValues.Clear();
    for (int32_t i = 0; i < count; ++i)
        namedValues.PushBack(NamedValue{i, Name(names[i] != nullptr ? names[i] : "")});
}

void ReflectionValue::SetNamedValues(const DynamicVector<NamedValue>& pairs)
{
    BeginNamedValues();
    // The value's own list given back keeps its pairs.
    namedValues = pairs;
}

void ReflectionValue::SetValueChangedCallback(ReflectionValueChangedCallback* callback)
{
    ASSERT(valueChangedCallback == NULL);
    valueChangedCallback = callback;
}

const char* ReflectionValue::ToString(char* out) const
{
    out[0] = '\0';
    if (valuePointer == nullptr)
        return out;
    switch (valueType)
    {
    case ReflectionValueType::Bool:
        StringCopy(out, kTextCapacity, *BoolPtr() ? "true" : "false");
        break;
    case ReflectionValueType::Int:
        std::snprintf(out, kTextCapacity, "%d", *IntPtr());
        break;
    case ReflectionValueType::Float:
        StringCopy(out, kTextCapacity, Float::ToString(*FloatPtr(), FloatFormat::Default));
        break;
    case ReflectionValueType::String:
        StringCopy(out, kTextCapacity, StringPtr());
        break;
    case ReflectionValueType::Object:
        Adaptor()->ToString(out);
        break;
    default:
        break;
    }
    return out;
}

bool ReflectionValue::SetFromString(const char* text)
{
    if (valuePointer == nullptr || text == nullptr)
        return false;
    switch (valueType)
    {
    case ReflectionValueType::Bool:
        if (AreStringsEqual(text, "true"))
            *BoolPtr() = true;
        else if (AreStringsEqual(text, "false"))
            *BoolPtr() = false;
        else
            return false;
        break;
    case ReflectionValueType::Int:
    {
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(text, &end, 10);
        if (end == text || *end != '\0' || errno != 0 || parsed < INT32_MIN || parsed > INT32_MAX)
            return false;
        *IntPtr() = static_cast<int32_t>(parsed);
        break;
    }
    case ReflectionValueType::Float:
    {
        float parsed = 0.0f;
        if (!Float::FromString(FloatFormat::Default, text, parsed))
            return false;
        *FloatPtr() = parsed;
        break;
    }
    case ReflectionValueType::String:
        if (capacity <= 0)
            return false;
        StringCopy(StringPtr(), static_cast<size_t>(capacity), text);
        break;
    case ReflectionValueType::Object:
        Adaptor()->FromString(text);
        break;
    default:
        return false;
    }
    NotifyChanged();
    return true;
}

void ReflectionValue::NotifyChanged()
{
    if (valueChangedCallback != nullptr)
        valueChangedCallback->OnValueChanged(*this);
}
