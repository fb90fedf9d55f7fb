/*
 * Supplies the printable names of the archive modes and checks that ByIndex stays last.
 */
#include "Game/Entity/EntityDefIdArchiveMode.h"

static_assert(static_cast<int32_t>(EntityDefIdArchiveMode::ByIndex) + 1 == kEntityDefIdArchiveModeCount);
DEFINE_ENUM_NAMES(EntityDefIdArchiveMode, kEntityDefIdArchiveModeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "ByName", "ByIndex")
