// The REST response of an image of the content store, downloaded into the user folder's
// "Downloads" folder as "<name>.tga". Its body is the file, not JSON; its completion raises no
// signal: the pages that show the image ask for it when they draw.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetTextureResponse : public QorRestResponse
{
public:
    GetTextureResponse() { _contentType = QorRestContentType::File; }

    // The downloaded file is no JSON document.
    void Parse() override {}
};
