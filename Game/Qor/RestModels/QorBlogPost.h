// One post of the blog: its texts (the content is formatted by the blog post dialog), its link,
// its icon and the good it links to.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorEnums.h"

class QorRestJsonObject;

class QorBlogPost
{
public:
    // Every member is optional.
    void ReadJson(const QorRestJsonObject& json);

    bool isVisible = false;
    DynamicString title;
    DynamicString summary;
    DynamicString content;
    DynamicString url;
    DynamicString iconTextureName;
    Qor::GoodType goodType = Qor::GoodType::Invalid;
    DynamicString goodName;
};
