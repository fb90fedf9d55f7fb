// What became of one REST request: the request itself, the transfer's result and the
// server's answer.
#pragma once

#include "Core/Network/RestMethod.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

#include <cstddef>
#include <cstdint>

struct ThreadedRestResponse
{
    DynamicString _url;
    RestMethod _method = RestMethod::Get;
    DynamicString _body;
    DynamicVector<DynamicString> _headers;
    // The transfer library's result code, 0 when the exchange with the server completed.
    int32_t _transferResult = -1;
    // The HTTP status, valid when the transfer result is 0; error statuses are recorded, not failures.
    int32_t _httpStatus = 0;
    // Every byte of the answer's body, zero bytes included; not zero-terminated.
    DynamicVector<char> _receivedBody;

    // Appends one piece of the body as it arrives, by its length. False, with nothing
    // appended, when the body cannot hold it.
    bool AppendReceived(const char* data, size_t count)
    {
        return count <= static_cast<size_t>(INT32_MAX) && _receivedBody.AppendCount(data, static_cast<int32_t>(count));
    }
};
