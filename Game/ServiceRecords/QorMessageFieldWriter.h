// Writes the fields of an online-service message or record in the form QorMessageFieldReader
// reads them; both are driven by the one Visit of each message and record.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

class QorMessageFieldWriter
{
public:
    explicit QorMessageFieldWriter(Archive& archive)
        : archive(archive)
    {
    }

    void Int(const char* label, int32_t& value) { archive.WriteInt(label, value); }
    void Int64(const char* label, int64_t& value) { archive.WriteInt64(label, value); }
    void Bool(const char* label, bool& value) { archive.WriteBool(label, value); }
    void Float(const char* label, float& value) { archive.WriteFloat(label, value); }
    void String(const char* label, DynamicString& value) { archive.WriteString(label, value); }
    void Time(const char* label, DateTime& value) { archive.WriteField(label, value); }
    // Records by their own type, so that a visitor of the fields alone can walk into them.
    template <typename Record>
    void Object(const char* label, Record& value)
    {
        archive.WriteObject(label, value);
    }
    template <NamedEnum E>
    void Enum(const char* label, E& value)
    {
        WriteEnumNumber(archive, label, value);
    }
    void RangedInt(const char* label, int32_t& value, int32_t minValue, int32_t maxValue)
    {
        archive.WriteInt(label, value, IntFormat::InRange(minValue, maxValue));
    }
    template <typename T>
    void List(const char* label, DynamicVector<T>& list)
    {
        WriteDynamicVector(archive, label, "element", list);
    }
    template <NamedEnum E>
    void BoundedEnumList(const char* label, DynamicVector<E>& list)
    {
        archive.WriteInt(label, list.Count());
        for (const E& value : list)
            WriteEnumNumber(archive, "element", value);
    }

private:
    Archive& archive;
};
