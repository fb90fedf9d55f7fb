// One transfer the REST client hands its worker.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Qor/QorRestContentType.h"

struct QorRestRequest
{
    QorRestContentType _contentType = QorRestContentType::Json;
    // Never empty.
    DynamicString _url;
    // The file a download goes to; empty for a JSON body.
    DynamicString _fileName;
    // For a download: asks the server for the size first and keeps a local file of that size.
    bool _checkSize = false;
};
