/*
 * Passes the whole body to a status object that outlives one fetch.
 */
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetServerStatusResponse::ParseJson(const rapidjson::Value& root)
{
    _serverStatus.ReadJson(QorRestJsonObject(root));
}
