// The REST response of the blog's headers and posts, "blog.json" on the content store: only the
// visible ones are kept, in body order. Its completion raises BlogReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorBlogHeader.h"
#include "Game/Qor/RestModels/QorBlogPost.h"

class GetBlogResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    DynamicVector<QorBlogHeader> _blogHeaders;
    DynamicVector<QorBlogPost> _blogPosts;
};
