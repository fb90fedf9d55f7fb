// The REST response of the report of one game, "Games/%s".
// Its completion raises GameReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetGameReportResponse : public QorRestResponse
{
public:
    void Finish() override;
};
