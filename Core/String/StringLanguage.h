// The languages of the string tables.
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
