// The REST response of the blog's headers and posts, "blog.json" on the content store.
// Its completion raises BlogReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetBlogResponse : public QorRestResponse
{
public:
    void Finish() override;
};
