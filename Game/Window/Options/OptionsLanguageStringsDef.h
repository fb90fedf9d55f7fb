// The language page's "languageStrings": one text per language, each under the language's name
// ("English" ... "Italian"), in the languages' order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/String/StringLanguage.h"

class OptionsLanguageStringsDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        for (int32_t i = 0; i < kStringLanguageCount; ++i)
            io.Field(ToString(static_cast<StringLanguage>(i)), strings[i]);
    }

    StringId strings[kStringLanguageCount];
};
