// The content store's feature kinds and good tags, read by name from its REST responses.
#pragma once

#include "Core/Type/EnumNames.h"

#define QOR_STORE_FEATURE_TYPE_VALUES(VALUE) \
    VALUE(Banner)                            \
    VALUE(Showcase)                          \
    VALUE(BestSeller)
DEFINE_LISTED_ENUM(QorStoreFeatureType, kQorStoreFeatureTypeCount, QOR_STORE_FEATURE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define QOR_GOOD_TAG_VALUES(VALUE) \
    VALUE(OnSale)                  \
    VALUE(New)
DEFINE_LISTED_ENUM(QorGoodTag, kQorGoodTagCount, QOR_GOOD_TAG_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
