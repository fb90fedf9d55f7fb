// Builds one JSON document whose root is an object and turns it into text:
// add members, Finalize, then take the text with GetString. Sub-objects are
// built as values on GetAllocator() and moved in with AddValue.
#pragma once

#include <cstdint>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

class RapidJsonStringBuilder
{
public:
    RapidJsonStringBuilder();
    RapidJsonStringBuilder(const RapidJsonStringBuilder&) = delete;
    RapidJsonStringBuilder& operator=(const RapidJsonStringBuilder&) = delete;

    // Each asserts "!_isFinalized" and then adds nothing.
    void AddString(const char* name, const char* value);
    void AddInt(const char* name, int32_t value);
    // A JSON number; a value that is not finite is written as 0 and logged.
    void AddFloat(const char* name, float value);
    // Moves value in, leaving it null.
    void AddValue(const char* name, rapidjson::Value& value);

    rapidjson::Document::AllocatorType& GetAllocator() { return document.GetAllocator(); }

    // Writes the document with four spaces of indentation per level (asserts "!_isFinalized").
    void Finalize();
    // The text (asserts "_isFinalized"; empty before).
    const char* GetString() const;

private:
    rapidjson::Document document;
    rapidjson::StringBuffer buffer;
    bool _isFinalized = false;
};
