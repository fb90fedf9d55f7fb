// Visits the fields of an online-service message or record like its reader and writer do, and
// gives every field a value of its own: numbers counted up, each enumeration its last value,
// every list two elements, records filled inside. A round trip of the filled message then shows
// any field a direction leaves out or takes in another order.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>
#include <type_traits>

class QorFieldFiller
{
public:
    void Int(const char*, int32_t& value) { value = Next(); }
    void Int64(const char*, int64_t& value) { value = (int64_t{1} << 40) + Next(); }
    void Bool(const char*, bool& value) { value = Next() % 2 == 1; }
    void Float(const char*, float& value) { value = static_cast<float>(Next()) + 0.25f; }
    void String(const char*, DynamicString& value) { value.Format("text %d", Next()); }
    void Time(const char*, DateTime& value) { value = DateTime(1700000000 + Next()); }
    template <typename Record>
    void Object(const char*, Record& value)
    {
        value.Visit(*this);
    }
    template <NamedEnum E>
    void Enum(const char*, E& value)
    {
        value = static_cast<E>(GetEnumNames(value).count - 1);
    }
    void RangedInt(const char*, int32_t& value, int32_t, int32_t maxValue) { value = maxValue; }
    template <typename T>
    void List(const char* label, DynamicVector<T>& list)
    {
        list.Clear();
        for (int32_t i = 0; i < 2; ++i)
            Element(label, list.PushBack());
    }
    template <NamedEnum E>
    void BoundedEnumList(const char* label, DynamicVector<E>& list)
    {
        List(label, list);
    }

private:
    int32_t Next() { return ++counter; }

    template <typename T>
    void Element(const char* label, T& value)
    {
        if constexpr (std::is_same_v<T, int32_t>)
            Int(label, value);
        else if constexpr (std::is_same_v<T, int64_t>)
            Int64(label, value);
        else if constexpr (std::is_same_v<T, float>)
            Float(label, value);
        else if constexpr (std::is_same_v<T, DynamicString>)
            String(label, value);
        else if constexpr (std::is_enum_v<T>)
            Enum(label, value);
        else
            Object(label, value);
    }

    int32_t counter = 0;
};
