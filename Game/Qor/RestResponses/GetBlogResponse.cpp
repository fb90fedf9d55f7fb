/*
 * Holds the visible blog headers and posts and signals when they have arrived.
 */
#include "Game/Qor/RestResponses/GetBlogResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetBlogResponse::OnReceived()
{
    // ParseJson does not clear either list, so the old entries must go here.
    _blogHeaders.Clear();
    _blogPosts.Clear();
}

void GetBlogResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    json.GetVisibleObjectArray("BlogHeaders", &_blogHeaders);
    json.GetVisibleObjectArray("BlogPosts", &_blogPosts);
}

void GetBlogResponse::Finish()
{
    RaiseSignal(QorSignalType::BlogReceived);
}
