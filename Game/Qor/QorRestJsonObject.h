// Member tests of the JSON objects the online service and the streaming
// service send.
#pragma once

#include <rapidjson/fwd.h>

class QorRestJsonObject
{
public:
    // True when object (which must itself be an object) has a member of exactly this name
    // whose value is an object; the first member of the name counts. Absence and any other
    // type (null, bool, number, string, array) give false, without a report.
    static bool HasObject(const rapidjson::Value& object, const char* name);
};
