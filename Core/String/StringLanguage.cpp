/*
 * Indexes a table with the enum's value, so the codes must stand in the same order as the header's
 * list of languages.
 */
#include "Core/String/StringLanguage.h"

#include "Core/Utility/Output.h"

const char* ToCode(StringLanguage language)
{
    static const char* const kCodes[kStringLanguageCount] = {"en", "fr", "de", "pl", "pt",
                                                             "ro", "ru", "es", "uk", "it"};
    const int32_t value = static_cast<int32_t>(language);
    if (value < 0 || value >= kStringLanguageCount)
    {
        ASSERT(false);
        return "";
    }
    return kCodes[value];
}
