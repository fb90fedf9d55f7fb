/*
 * Reads members of one JSON object by name and turns what it finds into plain values, with a
 * fallback for what does not fit. The getters share one lookup, Find, and then sort its result
 * into absent, null, the wanted kind or another kind. The required forms report an absent member
 * and the optional forms do not, while both report a wrong kind. Array readers ask GetArrayCount
 * first and index afterwards, so a count of 0 stands for everything that is not a filled array.
 * Apart from the reference to the value there is no state, so calls may come in any order.
 */
#include "Game/Qor/QorRestJsonObject.h"

#include <cfloat>
#include <rapidjson/document.h>

namespace
{
const rapidjson::Value& EmptyJsonObject()
{
    static const rapidjson::Value empty(rapidjson::kObjectType);
    return empty;
}

// Converting a double outside the float range is undefined in C++, so the limits are applied
// before the cast: 1e39 gives FLT_MAX, -1e39 gives -FLT_MAX.
float NarrowToFloat(double value)
{
    if (value > static_cast<double>(FLT_MAX))
        return FLT_MAX;
    if (value < -static_cast<double>(FLT_MAX))
        return -FLT_MAX;
    return static_cast<float>(value);
}

void ReportWrongKind(const char* kind, const char* name)
{
    REPORT_ERROR("Value found on JSON object but is incorrect type. Expected %s : %s", kind, name);
}

void ReportNotFound(const char* kind, const char* name)
{
    REPORT_ERROR("Value(%s) not found in JSON object : %s", kind, name);
}
} // namespace

bool QorRestJsonObject::HasObject(const rapidjson::Value& object, const char* name)
{
    // FindMember requires an object and a real name, so both are checked before the search.
    if (!object.IsObject() || name == nullptr)
        return false;
    const rapidjson::Value::ConstMemberIterator member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsObject();
}

QorRestJsonObject::QorRestJsonObject(const rapidjson::Value& value)
    : _jsonValue(value)
{
    // The assert does not end the construction. Find repeats the check, which is what makes a
    // value of another kind act as an object without members.
    ASSERT_AS(_jsonValue.IsObject(), "_jsonValue.IsObject()");
}

const rapidjson::Value* QorRestJsonObject::Find(const char* name) const
{
    if (!_jsonValue.IsObject() || name == nullptr)
        return nullptr;
    // The search is linear and runs anew on each getter call; with duplicate names the first
    // member wins.
    const rapidjson::Value::ConstMemberIterator member = _jsonValue.FindMember(name);
    return member != _jsonValue.MemberEnd() ? &member->value : nullptr;
}

const rapidjson::Value& QorRestJsonObject::GetMember(const char* name) const
{
    // A default-constructed value is null. It is static because the caller receives a reference to
    // it.
    static const rapidjson::Value null;
    const rapidjson::Value* value = Find(name);
    return value != nullptr ? *value : null;
}

void QorRestJsonObject::ReportInvalidEnum(const char* name, const char* text)
{
    REPORT_ERROR("Value found on JSON object has invalid enum value. { Name:%s , EnumValue:%s }", name, text);
}

void QorRestJsonObject::ReportUnnamedEnumNumber(const char* name, int32_t number)
{
    REPORT_ERROR("Value found on JSON object names no enum value. { Name:%s , EnumValue:%d }", name, number);
}

const char* QorRestJsonObject::GetString(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    // A null member matches none of the branches and drops to the empty text without a report. The
    // other required getters follow the same pattern.
    if (value == nullptr)
        ReportNotFound("string", name);
    else if (value->IsString())
        return value->GetString();
    else if (!value->IsNull())
        ReportWrongKind("string", name);
    return "";
}

const char* QorRestJsonObject::GetOptionalString(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr || value->IsNull())
        return "";
    if (value->IsString())
        return value->GetString();
    ReportWrongKind("string", name);
    return "";
}

int32_t QorRestJsonObject::GetInt(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    // IsInt also tests the range: 3000000000 does not fit 32 bits, so it is reported as a wrong
    // kind and gives 0.
    if (value == nullptr)
        ReportNotFound("int", name);
    else if (value->IsInt())
        return value->GetInt();
    else if (!value->IsNull())
        ReportWrongKind("int", name);
    return 0;
}

// With a default of 7, a missing or null member gives 7 silently, the text "3" gives 7 with a
// report, and the number 3 gives 3.
int32_t QorRestJsonObject::GetOptionalInt(const char* name, int32_t defaultValue) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr || value->IsNull())
        return defaultValue;
    if (value->IsInt())
        return value->GetInt();
    ReportWrongKind("int", name);
    return defaultValue;
}

int64_t QorRestJsonObject::GetInt64(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr)
        ReportNotFound("int64", name);
    else if (value->IsInt64())
        return value->GetInt64();
    else if (!value->IsNull())
        ReportWrongKind("int64", name);
    return 0;
}

// The fallback is fixed at 0, so the result alone does not tell a missing member from a stored 0.
int64_t QorRestJsonObject::GetOptionalInt64(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr || value->IsNull())
        return 0;
    if (value->IsInt64())
        return value->GetInt64();
    ReportWrongKind("int64", name);
    return 0;
}

float QorRestJsonObject::GetFloat(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr)
        ReportNotFound("float", name);
    else if (value->IsDouble())
        return NarrowToFloat(value->GetDouble());
    else if (!value->IsNull())
        ReportWrongKind("double", name);
    return 0.0f;
}

// With a default of 1.5, a missing member gives 1.5, null gives 0.0, 2.5 gives 2.5, and a text
// gives 1.5 with a report.
float QorRestJsonObject::GetOptionalFloat(const char* name, float defaultValue) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr)
        return defaultValue;
    if (value->IsNull())
        return 0.0f;
    if (value->IsDouble())
        return NarrowToFloat(value->GetDouble());
    ReportWrongKind("double", name);
    return defaultValue;
}

bool QorRestJsonObject::GetBool(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr)
        ReportNotFound("bool", name);
    else if (value->IsBool())
        return value->GetBool();
    else if (!value->IsNull())
        ReportWrongKind("bool", name);
    return false;
}

bool QorRestJsonObject::GetOptionalBool(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    if (value == nullptr || value->IsNull())
        return false;
    if (value->IsBool())
        return value->GetBool();
    ReportWrongKind("bool", name);
    return false;
}

DateTime QorRestJsonObject::ReadDateTime(const char* name, const char* text) const
{
    // Both string getters answer an empty text, not a null pointer, when they have nothing, so the
    // first character can be read directly. Leaving here also keeps a member they have already
    // reported from being reported again as a bad time.
    if (text[0] == '\0')
        return DateTime();
    const DateTime time = DateTime::FromServiceText(text);
    if (!time.IsValid())
        REPORT_ERROR("Value found on JSON object is not a time. { Name:%s , Value:%s }", name, text);
    return time;
}

DateTime QorRestJsonObject::GetDateTime(const char* name) const
{
    return ReadDateTime(name, GetString(name));
}

DateTime QorRestJsonObject::GetOptionalDateTime(const char* name) const
{
    return ReadDateTime(name, GetOptionalString(name));
}

int32_t QorRestJsonObject::GetArrayCount(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    // Absence is silent here, unlike in the required getters, so a list that was left out reads as
    // an empty one.
    if (value == nullptr || value->IsNull())
        return 0;
    if (value->IsArray())
        return static_cast<int32_t>(value->Size());
    REPORT_ERROR("Value found on JSON object expected to be array. { Name:%s }", name);
    return 0;
}

const rapidjson::Value& QorRestJsonObject::GetArrayElement(const char* name, int32_t index) const
{
    const rapidjson::Value* value = Find(name);
    // A loop bounded by GetArrayCount does not reach these failures, because that count is 0 for
    // anything but an array. They catch callers that bring an index of their own.
    if (!ASSERT_AS(value != nullptr, "_jsonValue.HasMember(name)"))
        return EmptyJsonObject();
    if (!ASSERT_AS(value->IsArray(), "arrayValue.IsArray()"))
        return EmptyJsonObject();
    // The sign is tested before the cast to the unsigned size type. With 3 elements, 0 to 2 pass
    // while -1 and 3 are reported.
    if (index < 0 || static_cast<rapidjson::SizeType>(index) >= value->Size())
    {
        REPORT_ERROR("JSON array element outside the array. { Name:%s , Index:%d , Count:%u }", name, index,
                     static_cast<unsigned>(value->Size()));
        return EmptyJsonObject();
    }
    return (*value)[static_cast<rapidjson::SizeType>(index)];
}

DynamicVector<DynamicString> QorRestJsonObject::GetStringArray(const char* name) const
{
    DynamicVector<DynamicString> strings;
    const int32_t count = GetArrayCount(name);
    for (int32_t i = 0; i < count; ++i)
    {
        // Find is dereferenced unchecked because a count above 0 proves that the member exists and
        // is an array.
        const rapidjson::Value& element = (*Find(name))[static_cast<rapidjson::SizeType>(i)];
        // Skipped elements leave no gap: ["a", 5, "b"] gives two strings, so positions in the
        // result need not match those in the JSON.
        if (element.IsString())
            strings.PushBack().Append(element.GetString());
    }
    return strings;
}

DynamicVector<int32_t> QorRestJsonObject::GetIntArray(const char* name) const
{
    DynamicVector<int32_t> values;
    const int32_t count = GetArrayCount(name);
    for (int32_t i = 0; i < count; ++i)
    {
        const rapidjson::Value& element = (*Find(name))[static_cast<rapidjson::SizeType>(i)];
        // The same range rule as in GetInt applies: [1, 2.0, 3000000000, 4] gives 1 and 4.
        if (element.IsInt())
            values.PushBack(element.GetInt());
    }
    return values;
}

// Lets a caller test a member before GetInt, which would report a missing one or one of another
// kind.
bool QorRestJsonObject::IsInt(const char* name) const
{
    const rapidjson::Value* value = Find(name);
    return value != nullptr && value->IsInt();
}
