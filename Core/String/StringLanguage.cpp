#include "Core/String/StringLanguage.h"

static_assert(static_cast<int32_t>(StringLanguage::Italian) + 1 == kStringLanguageCount);
DEFINE_ENUM_NAMES(StringLanguage, kStringLanguageCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "English", "French", "German", "Polish", "Portuguese", "Romanian", "Russian", "Spanish",
                  "Ukrainian", "Italian")
