#include "Game/Qor/RestResponses/GetGameReportResponse.h"

void GetGameReportResponse::Finish()
{
    RaiseSignal(QorSignalType::GameReceived);
}
