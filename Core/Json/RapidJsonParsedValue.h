// One value taken out of a RapidJsonStringParser's document: the root object
// or a member moved out of it. It lives in the parser's memory, so the parser
// must outlive it.
#pragma once

#include <rapidjson/document.h>

class RapidJsonStringParser;

class RapidJsonParsedValue
{
public:
    explicit RapidJsonParsedValue(RapidJsonStringParser& parser)
        : _parser(parser)
    {
    }
    RapidJsonParsedValue(RapidJsonParsedValue&&) = default;
    RapidJsonParsedValue(const RapidJsonParsedValue&) = delete;
    RapidJsonParsedValue& operator=(const RapidJsonParsedValue&) = delete;

    RapidJsonStringParser& _parser;
    rapidjson::Value value;
};
