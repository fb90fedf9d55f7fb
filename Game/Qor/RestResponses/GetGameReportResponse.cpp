/*
 * Holds one game's report, read from the root of the body.
 */
#include "Game/Qor/RestResponses/GetGameReportResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetGameReportResponse::OnReceived()
{
    // Assigning a fresh report resets all its members together.
    _gameReport = QorRestGameReport();
}

void GetGameReportResponse::ParseJson(const rapidjson::Value& root)
{
    _gameReport.ReadJson(QorRestJsonObject(root));
}

void GetGameReportResponse::Finish()
{
    RaiseSignal(QorSignalType::GameReceived);
}
