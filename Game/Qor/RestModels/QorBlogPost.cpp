/*
 * Copies one blog post out of a JSON object, each key through an optional getter, so that none is
 * demanded of the service.
 */
#include "Game/Qor/RestModels/QorBlogPost.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorBlogPost::ReadJson(const QorRestJsonObject& json)
{
    isVisible = json.GetOptionalBool("IsVisible");
    // Cleared first, or a reused post would keep its former title in front of the new one.
    title.Clear();
    title.Append(json.GetOptionalString("Title"));
    summary.Clear();
    summary.Append(json.GetOptionalString("Summary"));
    content.Clear();
    content.Append(json.GetOptionalString("Content"));
    url.Clear();
    url.Append(json.GetOptionalString("Url"));
    iconTextureName.Clear();
    iconTextureName.Append(json.GetOptionalString("IconTextureName"));
    goodType = json.GetOptionalEnum<Qor::GoodType>("GoodType");
    goodName.Clear();
    goodName.Append(json.GetOptionalString("GoodName"));
}
