// Visits the fields of an online-service message or record and counts its enumeration fields,
// also inside records, and those not at -1; and the elements its lists hold.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

class QorInvalidEnumFinder
{
public:
    void Int(const char*, int32_t&) {}
    void Int64(const char*, int64_t&) {}
    void Bool(const char*, bool&) {}
    void Float(const char*, float&) {}
    void String(const char*, DynamicString&) {}
    void Time(const char*, DateTime&) {}
    template <typename Record>
    void Object(const char*, Record& value)
    {
        value.Visit(*this);
    }
    template <NamedEnum E>
    void Enum(const char*, E& value)
    {
        ++enumCount;
        if (static_cast<int32_t>(value) != -1)
            ++setEnumCount;
    }
    void RangedInt(const char*, int32_t&, int32_t, int32_t) {}
    template <typename T>
    void List(const char*, DynamicVector<T>& list)
    {
        listElementCount += list.Count();
    }
    template <NamedEnum E>
    void BoundedEnumList(const char*, DynamicVector<E>& list)
    {
        listElementCount += list.Count();
    }

    int32_t enumCount = 0;
    int32_t setEnumCount = 0;
    int32_t listElementCount = 0;
};
