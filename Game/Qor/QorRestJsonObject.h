// The reader of the JSON bodies of the online service, the content store and the streaming
// service: a view of one object of a parsed document with a getter per kind of value, each in a
// required and an optional form. No getter fails or stops the reading: a missing member or one of
// another kind answers its default, with a report where the kind says so; a null member is
// silent. Numbers are taken as the JSON library classifies them: 5 is an int and an int64 but no
// double, 5.0 and 1e3 are doubles only. Texts point into the document, which must outlive the
// object; callers copy them at once.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <rapidjson/fwd.h>

class QorRestJsonObject
{
public:
    // True when object (which must itself be an object) has a member of exactly this name
    // whose value is an object; the first member of the name counts. Absence and any other
    // type (null, bool, number, string, array) give false, without a report.
    static bool HasObject(const rapidjson::Value& object, const char* name);

    // value is asserted to be an object; any other value is read as one without members.
    explicit QorRestJsonObject(const rapidjson::Value& value);

    const rapidjson::Value& GetValue() const { return _jsonValue; }
    bool HasObject(const char* name) const { return HasObject(_jsonValue, name); }
    // The member's value, or a null value when the object has none of the name; wrapping it
    // reports any value that is not an object.
    const rapidjson::Value& GetMember(const char* name) const;

    const char* GetString(const char* name) const;
    const char* GetOptionalString(const char* name) const;
    int32_t GetInt(const char* name) const;
    int32_t GetOptionalInt(const char* name, int32_t defaultValue) const;
    int64_t GetInt64(const char* name) const;
    int64_t GetOptionalInt64(const char* name) const;
    // A double beyond the range of a float reads as the largest float of its sign.
    float GetFloat(const char* name) const;
    // A null member gives 0.0, not the default.
    float GetOptionalFloat(const char* name, float defaultValue) const;
    bool GetBool(const char* name) const;
    bool GetOptionalBool(const char* name) const;
    // A service time stamp (DateTime::FromServiceText, its zone applied). An empty text gives time
    // 0 silently; a text that is no time gives 0 with a report naming the member.
    DateTime GetDateTime(const char* name) const;
    DateTime GetOptionalDateTime(const char* name) const;

    // 0 for a missing or null member; another kind than an array is reported.
    int32_t GetArrayCount(const char* name) const;
    // The element at index; a missing member, another kind or an index outside the array is
    // reported and answers an empty object.
    const rapidjson::Value& GetArrayElement(const char* name, int32_t index) const;
    // The string (or int) elements in order, the others skipped without a report.
    DynamicVector<DynamicString> GetStringArray(const char* name) const;
    DynamicVector<int32_t> GetIntArray(const char* name) const;
    // Whether the member exists and is an int; never reports.
    bool IsInt(const char* name) const;

    // The value whose name the member's text is (exact case); Invalid, reported, when none is.
    template <NamedEnum E>
    E GetEnum(const char* name) const
    {
        const char* text = GetString(name);
        const E value = FromString<E>(text);
        if (value == E::Invalid)
            ReportInvalidEnum(name, text);
        return value;
    }
    // Invalid, silently, for a missing, empty or unknown text.
    template <NamedEnum E>
    E GetOptionalEnum(const char* name) const
    {
        return FromString<E>(GetOptionalString(name));
    }

    // The value whose number the member's int is; a number that names no value is reported and
    // gives Invalid (a missing member is reported as GetInt reports it, and gives 0).
    template <NamedEnum E>
    E GetEnumNumber(const char* name) const
    {
        const int32_t number = GetInt(name);
        if (IsEnumValueNamed(GetEnumNames(E::Invalid), number))
            return static_cast<E>(number);
        ReportUnnamedEnumNumber(name, number);
        return E::Invalid;
    }

    // Appends one record per element of the member's array, each read by the record's
    // ReadJson(const QorRestJsonObject&); dst must be empty.
    template <typename T>
    void GetObjectArray(const char* name, DynamicVector<T>* dst) const
    {
        ASSERT_AS(dst->Count() == 0, "dst->Count() == 0");
        const int32_t count = GetArrayCount(name);
        for (int32_t i = 0; i < count; ++i)
        {
            const QorRestJsonObject element(GetArrayElement(name, i));
            T record;
            record.ReadJson(element);
            dst->PushBack(record);
        }
    }

    // As GetObjectArray, keeping only the records that read themselves as visible.
    template <typename T>
    void GetVisibleObjectArray(const char* name, DynamicVector<T>* dst) const
    {
        const int32_t count = GetArrayCount(name);
        for (int32_t i = 0; i < count; ++i)
        {
            const QorRestJsonObject element(GetArrayElement(name, i));
            T record;
            record.ReadJson(element);
            if (record.isVisible)
                dst->PushBack(record);
        }
    }

private:
    static void ReportInvalidEnum(const char* name, const char* text);
    static void ReportUnnamedEnumNumber(const char* name, int32_t number);
    // The member, or null when the object has none of the name.
    const rapidjson::Value* Find(const char* name) const;
    DateTime ReadDateTime(const char* name, const char* text) const;

    const rapidjson::Value& _jsonValue;
};
