#include "Core/Json/RapidJsonStringParser.h"

#include "Core/Utility/Output.h"

#include <cstdlib>

RapidJsonStringParser::RapidJsonStringParser(const char* name)
    : context{name}
{
}

RapidJsonParsedValue RapidJsonStringParser::Parse(const char* text)
{
    RapidJsonParsedValue root(*this);
    document.Parse<rapidjson::kParseIterativeFlag>(text != nullptr ? text : "");
    if (document.HasParseError() || !document.IsObject())
    {
        RapidJsonHelper::LogError(context, "Root element is not an object");
        document.SetObject();
    }
    root.value = static_cast<rapidjson::Value&>(document);
    ASSERT(root.value.IsObject());
    return root;
}

const rapidjson::Value* RapidJsonStringParser::Member(const RapidJsonParsedValue& handle, const char* name)
{
    if (!RapidJsonHelper::FindMember(context, handle.value, name))
        return nullptr;
    return &handle.value.FindMember(name)->value;
}

bool RapidJsonStringParser::FindMember(const RapidJsonParsedValue& handle, const char* name)
{
    return Member(handle, name) != nullptr;
}

void RapidJsonStringParser::GetArray(RapidJsonParsedValue& handle, const char* name, RapidJsonParsedValue& out)
{
    RapidJsonStringParser& _parser = *this;
    if (!ASSERT(&_parser == &out._parser))
        return;
    out.value.SetArray();
    if (Member(handle, name) == nullptr)
        return;
    out.value = handle.value.FindMember(name)->value;
    if (!out.value.IsArray())
    {
        RapidJsonHelper::LogError(context, "'%s' is not an Array", name);
        out.value.SetArray();
    }
}

bool RapidJsonStringParser::GetBool(const RapidJsonParsedValue& handle, const char* name)
{
    const rapidjson::Value* member = Member(handle, name);
    if (member == nullptr)
        return false;
    if (!member->IsBool())
    {
        RapidJsonHelper::LogError(context, "'%s' is not a Bool", name);
        return false;
    }
    return member->GetBool();
}

const char* RapidJsonStringParser::GetString(const RapidJsonParsedValue& handle, const char* name)
{
    const rapidjson::Value* member = Member(handle, name);
    if (member == nullptr)
        return "";
    if (!member->IsString())
    {
        RapidJsonHelper::LogError(context, "'%s' is not a String", name);
        return "";
    }
    return member->GetString();
}

int32_t RapidJsonStringParser::GetInt(const RapidJsonParsedValue& handle, const char* name)
{
    const rapidjson::Value* member = Member(handle, name);
    if (member == nullptr)
        return 0;
    if (!member->IsInt())
    {
        RapidJsonHelper::LogError(context, "'%s' is not an Int", name);
        return 0;
    }
    return member->GetInt();
}

int32_t RapidJsonStringParser::GetIntOrZero(const RapidJsonParsedValue& handle, const char* name)
{
    if (!handle.value.IsObject() || name == nullptr)
        return 0;
    const rapidjson::Value::ConstMemberIterator member = handle.value.FindMember(name);
    if (member == handle.value.MemberEnd() || !member->value.IsInt())
        return 0;
    return member->value.GetInt();
}

int64_t RapidJsonStringParser::GetInt64(const RapidJsonParsedValue& handle, const char* name)
{
    const rapidjson::Value* member = Member(handle, name);
    if (member == nullptr)
        return 0;
    if (!member->IsString())
    {
        RapidJsonHelper::LogError(context, "'%s' is not an String (to parse as Int64)", name);
        return 0;
    }
    return std::strtoll(member->GetString(), nullptr, 10);
}
