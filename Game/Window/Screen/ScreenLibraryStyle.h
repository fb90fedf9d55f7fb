// One named style of a library: "id", the style's name, followed directly by the keys of its style
// definition (in line, not as an object of their own).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/DynamicString.h"

template <typename StyleDef>
class ScreenLibraryStyle : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("id", id);
        io.Inline(style);
    }

    DynamicString id;
    StyleDef style;
};
