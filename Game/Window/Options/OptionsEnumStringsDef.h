// A table of one text per value of an enumeration, read from an object whose fields are keyed by
// the values' names, in value order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

template <typename Enum, int32_t count>
class OptionsEnumStringsDef : public Archivable
{
public:
    static constexpr int32_t kCount = count;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        for (int32_t i = 0; i < count; ++i)
            io.Field(ToString(static_cast<Enum>(i)), strings[i]);
    }

    StringId strings[count];
};
