// Reads the fields of an online-service message or record, visited once for both directions
// (QorMessageFieldWriter is its twin): enumerations as numbers bounded to -1 .. their last value,
// lists as an element count and each item under "element". A number an enumeration does not
// name is a read error, so no later use of the field meets it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

class QorMessageFieldReader
{
public:
    explicit QorMessageFieldReader(Archive& archive)
        : archive(archive)
    {
    }

    void Int(const char* label, int32_t& value) { archive.ReadInt(label, value); }
    void Int64(const char* label, int64_t& value) { archive.ReadInt64(label, value); }
    void Bool(const char* label, bool& value) { archive.ReadBool(label, value); }
    void Float(const char* label, float& value) { archive.ReadFloat(label, value); }
    void String(const char* label, DynamicString& value) { archive.ReadString(label, value); }
    void Time(const char* label, DateTime& value) { archive.ReadField(label, value); }
    // Records by their own type, so that a visitor of the fields alone can walk into them.
    template <typename Record>
    void Object(const char* label, Record& value)
    {
        archive.ReadObject(label, value);
    }
    template <NamedEnum E>
    void Enum(const char* label, E& value)
    {
        ReadEnumNumber(archive, label, value);
    }
    // An integer whose meaning names only minValue .. maxValue.
    void RangedInt(const char* label, int32_t& value, int32_t minValue, int32_t maxValue);
    template <typename T>
    void List(const char* label, DynamicVector<T>& list)
    {
        ReadDynamicVector(archive, label, "element", list);
    }
    // A list of enumeration values that takes no more than the room the list already has: the
    // count is a plain integer, and one above the capacity is refused before an item is read.
    template <NamedEnum E>
    void BoundedEnumList(const char* label, DynamicVector<E>& list)
    {
        int32_t count = 0;
        archive.ReadInt(label, count);
        if (!IsBoundedCountAllowed(label, count, list.MaxCount()))
            return;
        list.Clear();
        for (int32_t i = 0; i < count && !archive.HasFailed(); ++i)
        {
            E value = E::Invalid;
            ReadEnumNumber(archive, "element", value);
            if (!archive.HasFailed())
                list.PushBack(value);
        }
    }

private:
    bool IsBoundedCountAllowed(const char* label, int32_t count, int32_t capacity);

    Archive& archive;
};
