// The REST response of the service's status, "ServerStatus.json" on the content store. A failed
// fetch keeps the last status that was read, and its completion raises no signal: the log-in and
// the pages poll it.
#pragma once

#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorServerStatus.h"

#include <cstdint>

class GetServerStatusResponse : public QorRestResponse
{
public:
    void ParseJson(const rapidjson::Value& root) override;

    // The first game id of the running game version; 0 until a status has been read.
    int64_t GetMinGameIdOfGameVersion() const { return _serverStatus.minGameIdOfGameVersion; }

    QorServerStatus _serverStatus;
};
