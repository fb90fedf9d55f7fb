/*
 * Fills a store feature from one JSON object; only the feature type goes through a non-optional
 * getter.
 */
#include "Game/Qor/RestModels/QorStoreFeature.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorStoreFeature::ReadJson(const QorRestJsonObject& json)
{
    isVisible = json.GetOptionalBool("IsVisible");
    type = json.GetEnum<QorStoreFeatureType>("Type");
    goodType = json.GetOptionalEnum<Qor::GoodType>("GoodType");
    // Append adds to the text already there, so each string is cleared before it is read.
    goodName.Clear();
    goodName.Append(json.GetOptionalString("GoodName"));
    tag = json.GetOptionalEnum<QorGoodTag>("Tag");
    templateName.Clear();
    templateName.Append(json.GetOptionalString("Template"));
    backdropTextureName.Clear();
    backdropTextureName.Append(json.GetOptionalString("BackdropTextureName"));
}
