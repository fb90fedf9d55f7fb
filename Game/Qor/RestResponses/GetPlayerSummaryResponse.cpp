/*
 * Holds a player's summary, read from the root object.
 */
#include "Game/Qor/RestResponses/GetPlayerSummaryResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerSummaryResponse::OnReceived()
{
    _playerSummary = QorPlayerSummary();
}

void GetPlayerSummaryResponse::ParseJson(const rapidjson::Value& root)
{
    // Any other body leaves the summary as OnReceived reset it.
    if (!ASSERT_AS(root.IsObject(), "doc.IsObject()"))
        return;
    _playerSummary.ReadJson(QorRestJsonObject(root));
}
