// The base of every REST response object: one per address, owned by the REST client, filled by
// a finished transfer on the main thread, where it reads its JSON body and raises its signal.
// A finished response keeps its data while a new transfer for it runs; the data is replaced only
// when that transfer completes. Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestContentType.h"
#include "Game/Qor/QorRestResponseStatus.h"
#include "Game/Qor/QorSignalType.h"

#include <cstdint>
#include <rapidjson/fwd.h>

class QorRestResponse
{
public:
    static constexpr int32_t kHttpOk = 200;

    QorRestResponse() = default;
    virtual ~QorRestResponse() = default;
    QorRestResponse(const QorRestResponse&) = delete;
    QorRestResponse& operator=(const QorRestResponse&) = delete;

    // Finished, with a completed exchange answered by HTTP 200.
    bool IsFinishedAndOk() const;
    // Back to Invalid with no codes, body or file, and without what was read (OnReceived).
    void Reset();

    // Drops what the response read before; a response that keeps its last good data keeps it.
    virtual void OnReceived() {}
    // Reads the body as one JSON document by its length and hands its root to ParseJson; a
    // body that is no JSON (a zero byte inside included) is reported with the address.
    virtual void Parse();
    // Raises the response's signal, when it has one.
    virtual void Finish() {}
    // Reads the response's records from the document's root.
    virtual void ParseJson(const rapidjson::Value&) {}

    QorRestContentType _contentType = QorRestContentType::Json;
    DynamicString _url;
    QorRestResponseStatus _status = QorRestResponseStatus::Requested;
    // The transfer library's result, 0 on success.
    int32_t _curlCode = 0;
    // 0 when no answer was received.
    int32_t _httpCode = 0;
    // Every byte of the JSON answer; not zero-terminated.
    DynamicVector<char> _body;
    DynamicString _fileName;
    // The next request with a fetch policy transfers again.
    bool _needsFetch = true;

protected:
    // Emits the signal with this response through g_qorSlots.
    void RaiseSignal(QorSignalType type);
};
