// How an entity definition id is archived: by name in data files and world states, by index in
// command bodies and network messages.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define ENTITY_DEF_ID_ARCHIVE_MODE_VALUES(VALUE) VALUE(ByName) VALUE(ByIndex)
DEFINE_LISTED_ENUM(EntityDefIdArchiveMode, kEntityDefIdArchiveModeCount, ENTITY_DEF_ID_ARCHIVE_MODE_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)
