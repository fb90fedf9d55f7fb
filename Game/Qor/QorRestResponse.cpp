/*
 * Decides whether a transfer succeeded, empties a response, turns its raw body into a JSON
 * document for the ParseJson override, and emits signals that carry the response itself.
 */
#include "Game/Qor/QorRestResponse.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorRestUrlText.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"

#include <cstring>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

bool QorRestResponse::IsFinishedAndOk() const
{
    // Finished alone is not success: a transfer that ended with HTTP 404 is finished too.
    return _status == QorRestResponseStatus::Finished && _curlCode == 0 && _httpCode == kHttpOk;
}

void QorRestResponse::Reset()
{
    _status = QorRestResponseStatus::Invalid;
    _curlCode = 0;
    _httpCode = 0;
    _body.Clear();
    _fileName.Clear();
    // Runs last, so an override sees the fields already cleared. The address and _needsFetch stay
    // as they were.
    OnReceived();
}

void QorRestResponse::Parse()
{
    ASSERT(IsFinishedAndOk());
    if (!ASSERT_AS(_contentType == QorRestContentType::Json, "false"))
        return;
    const char* error = nullptr;
    // The document dies with this call, so ParseJson must copy whatever it keeps.
    rapidjson::Document document;
    const size_t size = static_cast<size_t>(_body.Count());
    // The document must be the whole body: a zero byte would end it early and leave the rest unread.
    if (size > 0 && std::memchr(_body.Begin(), '\0', size) != nullptr)
        error = "The body holds a zero byte.";
    else
    {
        // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack. An
        // empty body is parsed as "" and ends in a parse error.
        document.Parse<rapidjson::kParseIterativeFlag>(size > 0 ? _body.Begin() : "", size);
        if (document.HasParseError())
            error = rapidjson::GetParseError_En(document.GetParseError());
    }
    if (error != nullptr)
    {
        QorRestUrlText::Url masked;
        QorRestUrlText::Mask(_url, masked);
        REPORT_ERROR("Failed to parse json.\n\nurl=%s\nerror=%s", masked.GetBuffer(), error);
        return;
    }
    ParseJson(document);
}

void QorRestResponse::RaiseSignal(QorSignalType type)
{
    if (g_qorSlots == nullptr)
        return;
    QorSignal signal(type);
    signal.restResponse = this;
    g_qorSlots->Emit(signal);
}
