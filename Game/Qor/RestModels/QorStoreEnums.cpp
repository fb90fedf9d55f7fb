/*
 * Gives the two store enums the name tables by which their JSON values are read.
 */
#include "Game/Qor/RestModels/QorStoreEnums.h"

// BestSeller is 2, so 2 + 1 matches the count of 3.
static_assert(static_cast<int32_t>(QorStoreFeatureType::BestSeller) + 1 == kQorStoreFeatureTypeCount);
DEFINE_ENUM_NAMES(QorStoreFeatureType, kQorStoreFeatureTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Banner",
                  "Showcase", "BestSeller")

static_assert(static_cast<int32_t>(QorGoodTag::New) + 1 == kQorGoodTagCount);
DEFINE_ENUM_NAMES(QorGoodTag, kQorGoodTagCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "OnSale", "New")
