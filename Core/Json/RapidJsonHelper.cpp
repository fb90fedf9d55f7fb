#include "Core/Json/RapidJsonHelper.h"

#include "Core/Utility/Output.h"

#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace
{
constexpr int kJsonMessageCapacity = 512;

// The two ints of a point or a size, and whether the member was an array of two.
struct IntPair
{
    int32_t first = 0;
    int32_t second = 0;
};

IntPair GetIntPair(const RapidJsonHelper::Context& context, const rapidjson::Value& object, const char* name,
                   const char* kind)
{
    IntPair pair;
    if (!RapidJsonHelper::FindMember(context, object, name))
        return pair;
    const rapidjson::Value& member = object.FindMember(name)->value;
    if (!member.IsArray())
    {
        RapidJsonHelper::LogError(context, "value is not an Array");
        return pair;
    }
    if (member.Size() != 2)
    {
        RapidJsonHelper::LogError(context, "'%s' is not a %s. Expected array of 2 values.", name, kind);
        return pair;
    }
    int32_t* coordinates[2] = {&pair.first, &pair.second};
    for (rapidjson::SizeType i = 0; i < 2; ++i)
    {
        if (member[i].IsInt())
            *coordinates[i] = member[i].GetInt();
        else
            RapidJsonHelper::LogError(context, "array element is not an Int");
    }
    return pair;
}

// RapidJSON stops the program on a member added to a value that is not an object: report it instead.
void AddMember(rapidjson::Value& object, RapidJsonHelper::Allocator& allocator, const char* name,
               rapidjson::Value& value)
{
    if (!ASSERT(object.IsObject()))
        return;
    rapidjson::Value memberName(name != nullptr ? name : "", allocator);
    object.AddMember(memberName, value, allocator);
}

rapidjson::Value IntArray(int32_t first, int32_t second, RapidJsonHelper::Allocator& allocator)
{
    rapidjson::Value array(rapidjson::kArrayType);
    array.PushBack(first, allocator);
    array.PushBack(second, allocator);
    return array;
}
}

void RapidJsonHelper::LogError(const Context& context, const char* format, ...)
{
    char message[kJsonMessageCapacity];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    OUTPUT_PRINT("JSON Error (%s) : %s", context.name != nullptr ? context.name : "", message);
}

bool RapidJsonHelper::FindMember(const Context& context, const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
    {
        LogError(context, "value is not an Object");
        return false;
    }
    if (name == nullptr || object.FindMember(name) == object.MemberEnd())
    {
        LogError(context, "'%s' was not found", name != nullptr ? name : "");
        return false;
    }
    return true;
}

void RapidJsonHelper::GetObject(const Context& context, rapidjson::Value& object, const char* name,
                                rapidjson::Value& out)
{
    out.SetObject();
    if (!FindMember(context, object, name))
        return;
    out = object.FindMember(name)->value;
    if (!out.IsObject())
    {
        LogError(context, "'%s' is not an Object", name);
        out.SetObject();
    }
}

void RapidJsonHelper::GetArray(const Context& context, rapidjson::Value& object, const char* name,
                               rapidjson::Value& out)
{
    out.SetArray();
    if (!FindMember(context, object, name))
        return;
    out = object.FindMember(name)->value;
    if (!out.IsArray())
    {
        LogError(context, "'%s' is not an Array", name);
        out.SetArray();
    }
}

void RapidJsonHelper::GetArrayObject(const Context& context, rapidjson::Value& array, int32_t index,
                                     rapidjson::Value& out)
{
    out.SetObject();
    if (!array.IsArray())
    {
        LogError(context, "value is not an Array");
        return;
    }
    if (index < 0 || static_cast<rapidjson::SizeType>(index) >= array.Size())
    {
        LogError(context, "array index %d is out of range. The array has %u elements.", index, array.Size());
        return;
    }
    out = array[static_cast<rapidjson::SizeType>(index)];
    if (!out.IsObject())
    {
        LogError(context, "array element is not an Object");
        out.SetObject();
    }
}

const char* RapidJsonHelper::GetString(const Context& context, const rapidjson::Value& object, const char* name)
{
    if (!FindMember(context, object, name))
        return "";
    const rapidjson::Value& member = object.FindMember(name)->value;
    if (!member.IsString())
    {
        LogError(context, "'%s' is not a String", name);
        return "";
    }
    return member.GetString();
}

bool RapidJsonHelper::GetBool(const Context& context, const rapidjson::Value& object, const char* name)
{
    if (!FindMember(context, object, name))
        return false;
    const rapidjson::Value& member = object.FindMember(name)->value;
    if (!member.IsBool())
    {
        LogError(context, "'%s' is not a Bool", name);
        return false;
    }
    return member.GetBool();
}

int32_t RapidJsonHelper::GetInt(const Context& context, const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
    {
        LogError(context, "value is not an Object");
        return 0;
    }
    if (name == nullptr)
        return 0;
    const rapidjson::Value::ConstMemberIterator member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt())
        return 0;
    return member->value.GetInt();
}

Point RapidJsonHelper::GetPoint(const Context& context, const rapidjson::Value& object, const char* name)
{
    const IntPair pair = GetIntPair(context, object, name, "Point");
    return Point(pair.first, pair.second);
}

Size RapidJsonHelper::GetSize(const Context& context, const rapidjson::Value& object, const char* name)
{
    const IntPair pair = GetIntPair(context, object, name, "Size");
    return Size(pair.first, pair.second);
}

double RapidJsonHelper::FiniteNumber(const char* name, double value)
{
    if (std::isfinite(value))
        return value;
    OUTPUT_PRINT("JSON Error : '%s' is not a finite number and is written as 0", name != nullptr ? name : "");
    return 0.0;
}

void RapidJsonHelper::AddInt(rapidjson::Value& object, Allocator& allocator, const char* name, int32_t value)
{
    rapidjson::Value member(value);
    AddMember(object, allocator, name, member);
}

void RapidJsonHelper::AddFloat(rapidjson::Value& object, Allocator& allocator, const char* name, float value)
{
    rapidjson::Value member(FiniteNumber(name, static_cast<double>(value)));
    AddMember(object, allocator, name, member);
}

void RapidJsonHelper::AddString(rapidjson::Value& object, Allocator& allocator, const char* name, const char* value)
{
    rapidjson::Value member(value != nullptr ? value : "", allocator);
    AddMember(object, allocator, name, member);
}

void RapidJsonHelper::AddInt64(rapidjson::Value& object, Allocator& allocator, const char* name, int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%" PRId64, value);
    AddString(object, allocator, name, text);
}

void RapidJsonHelper::AddPoint(rapidjson::Value& object, Allocator& allocator, const char* name, const Point& value)
{
    rapidjson::Value member = IntArray(value.x, value.y, allocator);
    AddMember(object, allocator, name, member);
}

void RapidJsonHelper::AddSize(rapidjson::Value& object, Allocator& allocator, const char* name, const Size& value)
{
    rapidjson::Value member = IntArray(value.width, value.height, allocator);
    AddMember(object, allocator, name, member);
}

void RapidJsonHelper::AddValue(rapidjson::Value& object, Allocator& allocator, const char* name,
                               rapidjson::Value& value)
{
    AddMember(object, allocator, name, value);
}

void RapidJsonHelper::AddInt(rapidjson::Document& document, const char* name, int32_t value)
{
    AddInt(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddFloat(rapidjson::Document& document, const char* name, float value)
{
    AddFloat(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddString(rapidjson::Document& document, const char* name, const char* value)
{
    AddString(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddInt64(rapidjson::Document& document, const char* name, int64_t value)
{
    AddInt64(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddPoint(rapidjson::Document& document, const char* name, const Point& value)
{
    AddPoint(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddSize(rapidjson::Document& document, const char* name, const Size& value)
{
    AddSize(document, document.GetAllocator(), name, value);
}

void RapidJsonHelper::AddValue(rapidjson::Document& document, const char* name, rapidjson::Value& value)
{
    AddValue(document, document.GetAllocator(), name, value);
}
