/*
 * Gives the package sources their names and stops the build if LocalPath is no longer last.
 */
#include "Game/World/WorldPackageSource.h"

static_assert(static_cast<int32_t>(WorldPackageSource::LocalPath) + 1 == kWorldPackageSourceCount);
DEFINE_ENUM_NAMES(WorldPackageSource, kWorldPackageSourceCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Data",
                  "LocalPath")
