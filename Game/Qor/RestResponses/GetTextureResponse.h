// The REST response of an image of the content store, downloaded into the user folder's
// "Downloads" folder as "<name>.tga" and made a front-end texture once the download completes.
// Its body is the file, not JSON; its completion raises no signal: the pages that show the image
// ask for it when they draw and read _texture. The response holds one reference of its texture
// and gives it back on every new receipt, reset and at its end.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class Texture;

class GetTextureResponse : public QorRestResponse
{
public:
    GetTextureResponse() { _contentType = QorRestContentType::File; }
    ~GetTextureResponse() override;

    void OnReceived() override;
    // The downloaded file's texture; null when the file is no image.
    void Parse() override;

    // Null until a download made one.
    Texture* _texture = nullptr;
};
