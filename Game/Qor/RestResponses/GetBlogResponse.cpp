#include "Game/Qor/RestResponses/GetBlogResponse.h"

void GetBlogResponse::Finish()
{
    RaiseSignal(QorSignalType::BlogReceived);
}
