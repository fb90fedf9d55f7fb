/*
 * Gives the archive forms their names, in the order ARCHIVE_FORMAT_VALUES lists them.
 */
#include "Core/Archive/ArchiveFormat.h"

DEFINE_ENUM_NAMES(ArchiveFormat, kArchiveFormatCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Text", "Binary")
