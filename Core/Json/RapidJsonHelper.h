// Typed getters and adders on RapidJSON document values. Every problem is a
// log line "JSON Error (%s) : %s" with the document's name, never a failure:
// a getter answers a neutral value (empty object or array, empty text, false,
// 0), so a reader takes a document field by field and goes on.
//
// Getting an object or an array moves the member's value out of its document
// into the caller's value, leaving null behind, so each member is taken once.
// The moved value still lives in its document's memory: the document must
// outlive it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"

#include <cstdint>
#include <rapidjson/document.h>

class RapidJsonHelper
{
public:
    using Allocator = rapidjson::Document::AllocatorType;

    // What every call is told of the document it handles.
    struct Context
    {
        // The document's name, the first "%s" of every message.
        const char* name;
    };

    // Logs "JSON Error (%s) : %s" with the context's name and the formatted message.
    static void LogError(const Context& context, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // True when object is an object holding a member of that name (the first one counts).
    static bool FindMember(const Context& context, const rapidjson::Value& object, const char* name);
    // out: the member when it is an object, else an empty object.
    static void GetObject(const Context& context, rapidjson::Value& object, const char* name, rapidjson::Value& out);
    // out: the member when it is an array, else an empty array.
    static void GetArray(const Context& context, rapidjson::Value& object, const char* name, rapidjson::Value& out);
    // out: element index of array when it is an object, else an empty object.
    static void GetArrayObject(const Context& context, rapidjson::Value& array, int32_t index, rapidjson::Value& out);
    // The member's text, valid while the document lives; the empty text when it is missing or no string.
    static const char* GetString(const Context& context, const rapidjson::Value& object, const char* name);
    // True only for the literal true.
    static bool GetBool(const Context& context, const rapidjson::Value& object, const char* name);
    // 0 without a message for a missing member or one that is not an integer.
    static int32_t GetInt(const Context& context, const rapidjson::Value& object, const char* name);
    // An array of exactly two integers; (0, 0) otherwise, a coordinate that is no integer 0.
    static Point GetPoint(const Context& context, const rapidjson::Value& object, const char* name);
    static Size GetSize(const Context& context, const rapidjson::Value& object, const char* name);

    // Add a member to object (names and texts are copied into the allocator's memory).
    static void AddInt(rapidjson::Value& object, Allocator& allocator, const char* name, int32_t value);
    // A JSON number (double). A value that is not finite has no JSON form: it is written as 0 and logged.
    static void AddFloat(rapidjson::Value& object, Allocator& allocator, const char* name, float value);
    static void AddString(rapidjson::Value& object, Allocator& allocator, const char* name, const char* value);
    // The decimal text of the value as a JSON string: 64-bit ids travel as strings.
    static void AddInt64(rapidjson::Value& object, Allocator& allocator, const char* name, int64_t value);
    // An array of the two ints.
    static void AddPoint(rapidjson::Value& object, Allocator& allocator, const char* name, const Point& value);
    static void AddSize(rapidjson::Value& object, Allocator& allocator, const char* name, const Size& value);
    // Moves value in, leaving it null.
    static void AddValue(rapidjson::Value& object, Allocator& allocator, const char* name, rapidjson::Value& value);

    // The same on a document's root object.
    static void AddInt(rapidjson::Document& document, const char* name, int32_t value);
    static void AddFloat(rapidjson::Document& document, const char* name, float value);
    static void AddString(rapidjson::Document& document, const char* name, const char* value);
    static void AddInt64(rapidjson::Document& document, const char* name, int64_t value);
    static void AddPoint(rapidjson::Document& document, const char* name, const Point& value);
    static void AddSize(rapidjson::Document& document, const char* name, const Size& value);
    static void AddValue(rapidjson::Document& document, const char* name, rapidjson::Value& value);

    // value when it is finite, else 0 after a log line naming the member.
    static double FiniteNumber(const char* name, double value);
};
