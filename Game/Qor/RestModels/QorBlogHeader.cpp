/*
 * Fills a blog header from one JSON object, overwriting each field so that the same header can be
 * read into again.
 */
#include "Game/Qor/RestModels/QorBlogHeader.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorBlogHeader::ReadJson(const QorRestJsonObject& json)
{
    isVisible = json.GetOptionalBool("IsVisible");
    // Append adds to the text already held; without the Clear a second read would join the old and
    // new names.
    templateName.Clear();
    templateName.Append(json.GetOptionalString("Template"));
    backdropTextureName.Clear();
    backdropTextureName.Append(json.GetOptionalString("BackdropTextureName"));
    goodType = json.GetOptionalEnum<Qor::GoodType>("GoodType");
    goodName.Clear();
    goodName.Append(json.GetOptionalString("GoodName"));
    title.Clear();
    title.Append(json.GetOptionalString("Title"));
    subTitle.Clear();
    subTitle.Append(json.GetOptionalString("SubTitle"));
    summary.Clear();
    summary.Append(json.GetOptionalString("Summary"));
    url.Clear();
    url.Append(json.GetOptionalString("Url"));
}
