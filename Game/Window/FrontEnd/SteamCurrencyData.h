// One currency of the online platform's store as the front end shows it: its icon ("icon", a brush
// name, looked up again only after the brush system's generation moved on) and its name ("name").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class SteamCurrencyData : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("icon", icon);
        io.Field("name", name);
    }

    BrushId icon;
    StringId name;
};
