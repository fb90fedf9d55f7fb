// The languages of the string tables: each has its name (ToString) and the
// code that names its table file (ToCode).
#pragma once

#include "Core/Type/EnumNames.h"

enum class StringLanguage : int32_t
{
    Invalid = -1,
    English = 0,
    French,
    German,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Ukrainian,
    Italian,
};
constexpr int32_t kStringLanguageCount = 10;
const EnumNames& GetEnumNames(StringLanguage);

// "en", "fr", "de", "pl", "pt", "ro", "ru", "es", "uk", "it"; any other value asserts "false"
// and gives the empty text.
const char* ToCode(StringLanguage language);
