// One entry the store page features: a banner, a showcase or a best seller, with the good it
// shows, the window template that draws it and its image.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorStoreEnums.h"

class QorRestJsonObject;

class QorStoreFeature
{
public:
    // The kinds by their value names; an unknown feature type is reported.
    void ReadJson(const QorRestJsonObject& json);

    bool isVisible = false;
    QorStoreFeatureType type = QorStoreFeatureType::Invalid;
    Qor::GoodType goodType = Qor::GoodType::Invalid;
    DynamicString goodName;
    QorGoodTag tag = QorGoodTag::Invalid;
    DynamicString templateName;
    DynamicString backdropTextureName;
};
