// Where the data system finds its files: the data folder on disk, or the
// packages of earlier versions (carried as an inactive provider).
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define DATA_PROVIDER_VALUES(VALUE) \
    VALUE(FileSystem)               \
    VALUE(Packages)
DEFINE_LISTED_ENUM(DataProvider, kDataProviderCount, DATA_PROVIDER_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
