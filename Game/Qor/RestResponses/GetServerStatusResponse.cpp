#include "Game/Qor/RestResponses/GetServerStatusResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetServerStatusResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject status(root);
    minGameIdOfGameVersion = status.GetOptionalInt64("MinGameIdOfGameVersion");
}
