#pragma once

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <cstddef>

// What of libcurl's debug output may reach the log. Request headers carry keys and cookies and bodies
// carry whole reports, and the log travels in crash bundles: only libcurl's own informational texts
// are kept, each without its line end, and any "Name: value" line in them whose name speaks of a key,
// authorisation, token, cookie, ticket or secret has its value masked.
class CurlDebugText
{
public:
    using Line = FixedString<Output::kMessageCapacity>;

    // False when the text of this kind is never logged; otherwise the line to log.
    static bool MakeLine(int kind, const char* text, size_t size, Line& line);

    // Whether a header of this name carries a secret.
    static bool IsSecretHeaderName(const char* name, size_t length);
};
