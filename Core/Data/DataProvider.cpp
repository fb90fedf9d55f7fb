/*
 * Supplies DataProvider's printed names, listed in the enum's own order.
 */
#include "Core/Data/DataProvider.h"

DEFINE_ENUM_NAMES(DataProvider, kDataProviderCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "FileSystem", "Packages")
