// What the REST worker made of one request, handed to the REST client on the main thread.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestContentType.h"
#include "Game/Qor/QorRestResponseStatus.h"

#include <cstdint>

struct QorRestWorkerResponse
{
    QorRestContentType _contentType = QorRestContentType::Invalid;
    DynamicString _url;
    QorRestResponseStatus _status = QorRestResponseStatus::Invalid;
    // The transfer library's result, 0 when the exchange completed.
    int32_t _curlCode = 0;
    // 0 when no answer was received.
    int32_t _httpCode = 0;
    // Every byte of a JSON answer, zeros included; not zero-terminated.
    DynamicVector<char> _body;
    DynamicString _fileName;
};
