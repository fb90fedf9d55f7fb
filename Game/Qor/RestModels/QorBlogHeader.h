// One header of the home page's blog strip: the template and image that show it, the good it
// links to, its texts and its link.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorEnums.h"

class QorRestJsonObject;

class QorBlogHeader
{
public:
    // Every member is optional.
    void ReadJson(const QorRestJsonObject& json);

    bool isVisible = false;
    DynamicString templateName;
    DynamicString backdropTextureName;
    Qor::GoodType goodType = Qor::GoodType::Invalid;
    DynamicString goodName;
    DynamicString title;
    DynamicString subTitle;
    DynamicString summary;
    DynamicString url;
};
