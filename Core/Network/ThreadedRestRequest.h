// One HTTP request for the REST worker: a JSON body and complete header lines.
#pragma once

#include "Core/Network/RestMethod.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

struct ThreadedRestRequest
{
    // Must not be empty.
    DynamicString _url;
    RestMethod _method = RestMethod::Get;
    // JSON text of a post; may be empty.
    DynamicString _body;
    // Each a whole header line, such as "X-ApiKey: <key>".
    DynamicVector<DynamicString> _headers;
};
