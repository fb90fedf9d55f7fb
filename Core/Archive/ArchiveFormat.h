// The two forms of a stream archive, as the data-file header names them.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define ARCHIVE_FORMAT_VALUES(VALUE) \
    VALUE(Text)                      \
    VALUE(Binary)
DEFINE_LISTED_ENUM(ArchiveFormat, kArchiveFormatCount, ARCHIVE_FORMAT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
