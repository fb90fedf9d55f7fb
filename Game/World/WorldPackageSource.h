// Where a world package lies: a folder under the data root or a folder anywhere on disk.
#pragma once

#include "Core/Type/EnumNames.h"

#define WORLD_PACKAGE_SOURCE_VALUES(VALUE) VALUE(Data) VALUE(LocalPath)
DEFINE_LISTED_ENUM(WorldPackageSource, kWorldPackageSourceCount, WORLD_PACKAGE_SOURCE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
