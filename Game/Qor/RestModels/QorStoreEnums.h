// The content store's feature kinds and good tags, read by name from its REST responses.
#pragma once

#include "Core/Type/EnumNames.h"

enum class QorStoreFeatureType : int32_t
{
    Invalid = -1,
    Banner = 0,
    Showcase,
    BestSeller,
};
constexpr int32_t kQorStoreFeatureTypeCount = 3;
const EnumNames& GetEnumNames(QorStoreFeatureType);

enum class QorGoodTag : int32_t
{
    Invalid = -1,
    OnSale = 0,
    New,
};
constexpr int32_t kQorGoodTagCount = 2;
const EnumNames& GetEnumNames(QorGoodTag);
