// The languages of the string tables: each has its name (ToString) and the
// code that names its table file (ToCode).
#pragma once

#include "Core/Type/EnumNames.h"

#define STRING_LANGUAGE_VALUES(VALUE) \
    VALUE(English)                    \
    VALUE(French)                     \
    VALUE(German)                     \
    VALUE(Polish)                     \
    VALUE(Portuguese)                 \
    VALUE(Romanian)                   \
    VALUE(Russian)                    \
    VALUE(Spanish)                    \
    VALUE(Ukrainian)                  \
    VALUE(Italian)
DEFINE_LISTED_ENUM(StringLanguage, kStringLanguageCount, STRING_LANGUAGE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// "en", "fr", "de", "pl", "pt", "ro", "ru", "es", "uk", "it"; any other value asserts "false"
// and gives the empty text.
const char* ToCode(StringLanguage language);
