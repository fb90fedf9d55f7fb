#include "Core/String/StringTokenize.h"

#include "Core/Utility/Output.h"

#include <cstring>

StringTokenize::StringTokenize(char* text, const char* delimiters)
    : text(text)
    , token(nullptr)
    , context(nullptr)
    , delimiters(delimiters)
{
    token = strtok_r(text, delimiters, &context);
}

const char* StringTokenize::GetToken() const
{
    if (!ASSERT(HasToken()))
        return "";
    return token;
}

void StringTokenize::Next()
{
    // Past the last token the search position may no longer be valid to read.
    if (!ASSERT(HasToken()))
        return;
    token = strtok_r(nullptr, delimiters, &context);
}
