// Parses one JSON text and hands out typed members of its root object, with
// the messages of RapidJsonHelper under the parser's name. Parsing is
// iterative, so deeply nested input cannot run the stack out.
#pragma once

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonParsedValue.h"

#include <cstdint>
#include <rapidjson/document.h>

class RapidJsonStringParser
{
public:
    // name: of the document in messages; a text that outlives the parser.
    explicit RapidJsonStringParser(const char* name);
    RapidJsonStringParser(const RapidJsonStringParser&) = delete;
    RapidJsonStringParser& operator=(const RapidJsonStringParser&) = delete;

    // The root object; a root that is not an object, or a text that is not JSON, logs
    // "Root element is not an object" and gives an empty object.
    RapidJsonParsedValue Parse(const char* text);

    bool FindMember(const RapidJsonParsedValue& handle, const char* name);
    // out (a handle of this parser, asserted "&_parser == &out._parser"): the member moved out of
    // handle when it is an array, else an empty array.
    void GetArray(RapidJsonParsedValue& handle, const char* name, RapidJsonParsedValue& out);
    bool GetBool(const RapidJsonParsedValue& handle, const char* name);
    // Valid while the parser lives; the empty text on failure.
    const char* GetString(const RapidJsonParsedValue& handle, const char* name);
    // "'%s' is not an Int" and 0 for a member that is no integer.
    int32_t GetInt(const RapidJsonParsedValue& handle, const char* name);
    // 0 without a message when the member is missing or no integer.
    int32_t GetIntOrZero(const RapidJsonParsedValue& handle, const char* name);
    // A string of a decimal number (64-bit ids travel as strings).
    int64_t GetInt64(const RapidJsonParsedValue& handle, const char* name);

    // For the helper's getters on values of this parser.
    const RapidJsonHelper::Context& Context() const { return context; }
    rapidjson::Document::AllocatorType& GetAllocator() { return document.GetAllocator(); }

private:
    // The member, or null after the report of a missing one.
    const rapidjson::Value* Member(const RapidJsonParsedValue& handle, const char* name);

    rapidjson::Document document;
    RapidJsonHelper::Context context;
};
